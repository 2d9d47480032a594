/*
 * Counts the hits that a shield can take and shows them as layers of sparkles. StartAbility sets
 * the durability and shows the layers, UseShield spends it, and EndAbility hides everything,
 * whether the last hit or the base class's update calls for it.
 */
#include "gulpa/creatures/ShieldAbilityController.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "gulpa/stage/GameplayController.h"

namespace Gulpa {

using namespace engine;

namespace {

constexpr int layerCount = 3;

}  // namespace

void ShieldAbilityController::Describe(Schema<ShieldAbilityController>& schema) {
    schema.Extends<AbilityController>();
    ENGINE_FIELDS(schema, sparkleEffects, shieldClip, shieldBreakClip);
}

void ShieldAbilityController::Init(Ref<AbilityManager> manager) {
    AbilityController::Init(manager);
    HideLayers();
    sparkleEffects->Init();
}

bool ShieldAbilityController::StartAbility(float abilityDuration, const ParameterRows&, int level) {
    constexpr float fullTurn = 360, layerOffset = 0.2F;
    if (!ActiveAbility(level, abilityDuration)) return false;
    // Below the top level, layer 0 stays hidden and the loop starts at 1. A first offset of 0.9
    // turns layer 1 to 324 degrees and layer 2 to 396, which is the same as 36.
    shieldDurability = IsMaxLv() ? 2 : 1;
    // Each layer's sparkles set out from another point of their orbit.
    float offset = Random::Value();
    for (int i = IsMaxLv() ? 0 : 1; i < layerCount; ++i, offset += layerOffset) {
        layer(i).SetActive(true);
        layer(i).Child(0).SetLocalRotation(offset * fullTurn);
    }
    PlaySound(shieldClip);
    Stage().AddCurrentAbility(abilityName);
    return true;
}

void ShieldAbilityController::UpdateAbility() {
    sparkleEffects->object().SetLocalScale(object().localScale().x);
    // Skipping the base update is what removes the time limit at the top level.
    if (!IsMaxLv()) AbilityController::UpdateAbility();
}

bool ShieldAbilityController::UseShield() {
    if (!isActive) return false;
    // From 2, the first hit leaves 1 and hides just the extra layer; the second reaches 0 and ends
    // the ability.
    if (--shieldDurability == 0) {
        EndAbility();
    } else {
        layer(0).SetActive(false);
    }
    return true;
}

void ShieldAbilityController::EndAbility() {
    DisableAbility();
    HideLayers();
    PlaySound(shieldBreakClip);
    Stage().RemoveCurrentAbility(abilityName);
}

void ShieldAbilityController::HideLayers() {
    for (int i = 0; i < layerCount; ++i) layer(i).SetActive(false);
}

}  // namespace Gulpa
