#pragma once

#include "data/gulpa/Enums.h"
#include "data/gulpa/LevelData.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

// Short ways to what nearly every object of a stage needs.
namespace Gulpa {

class GameplayController;
class PrefabManager;

/// These two throw when there is none.
GameplayController& Stage();
LevelData& Level();
PrefabManager& Prefabs();
void PlaySound(engine::Sound clip);

inline bool IsTagged(const engine::Component& component, TagName tag) { return component.HasTag(engine::NameOf(tag)); }

}  // namespace Gulpa
