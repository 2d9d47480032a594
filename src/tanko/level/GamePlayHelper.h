#pragma once

#include "engine/physics/Physics.h"
#include "tanko/Common.h"

/// Questions and small services that everything in a tank shares.
namespace Tanko::GamePlayHelper {

bool IsBossLevel();
bool IsPocketMode();
bool IsFish(int layer);
bool IsMoney(int layer);
engine::LayerMask GetFishLayerMask();
std::string GetDisplayName(PetName petName);

/// Plays the clip once on the game's shared sound source.
void PlaySound(Sound clip);

/// "Original" or "Normal": the folder of the art set in use.
std::string ArtFolder();
/// A template under the art set's folder. The newer set borrows those that it does not have from the classic one.
Template LoadTemplate(const std::string& name);

/// Mirrors a creature, which is drawn facing left, to face along `directionX`. True when it turned round.
bool Face(Object& creature, float directionX);

}  // namespace Tanko::GamePlayHelper
