#pragma once

#include "data/tanko/Enums.h"
#include "tools/Form.h"

// What the parameter editor calls the entries of each class's array. A "+" marks the upgraded form's value.
namespace Tanko {

/// The projectiles and other things that have parameters, by item index.
ENGINE_ENUM(TunableItem, Missile, EnergyBall, Pizza, GunShot, AlienBomb, Ball, EnergyBallLv2, DravolothSkill);

/// Krovax's are those of its top level.
Tools::Labels LabelsOf(EnemyName alien);
Tools::Labels LabelsOf(PetName pet);
Tools::Labels LabelsOf(TunableItem item);
Tools::Labels LabelsOfSplitKrovax();
Tools::Labels LabelsOfSeparatedHead();

}  // namespace Tanko
