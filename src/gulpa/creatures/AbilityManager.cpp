/*
 * Routes calls by ability name to the fish's ability components and merges what they ask for. Init
 * fills the list that the routing reads, so it comes before any start or update. Speed requests
 * are only stored when they arrive and become a single ChangeSpeed call in UpdateAbility. Requests
 * for the two shared effects are kept as one bit per ability.
 */
#include "gulpa/creatures/AbilityManager.h"

#include "engine/content/Schema.h"
#include "gulpa/creatures/FuryAbilityController.h"
#include "gulpa/stage/PlayableFishController.h"

namespace Gulpa {

using namespace engine;

void AbilityManager::Describe(Schema<AbilityManager>& schema) {
    ENGINE_FIELDS(schema, afterImageEffect);
    // A fury copy only ever shows its after-image.
    ENGINE_OPTIONAL(schema, speedBubbleEffect, sparkleEffect);
}

void AbilityManager::Init(Ref<PlayableFishController> fish) {
    playableFishController = fish;
    for (const auto& ability : object().GetAllInChildren<AbilityController>()) {
        abilityList.at(Index(ability->abilityName)) = ability;
        ability->Init(this);
    }
}

void AbilityManager::FuryFishInit() {
    isFuryFish = true;
    PlayAfterImageEffect(AbilityName::Fury);
}

void AbilityManager::FuryFishGrowthUp() {
    GetAbilityController(AbilityName::Fury).As<FuryAbilityController>()->FuryFishGrowthUp();
}

Ref<AbilityController> AbilityManager::GetAbilityController(AbilityName name) const {
    return abilityList.at(Index(name));
}

bool AbilityManager::StartAbility(AbilityName name, float abilityDuration, const ParameterRows& abilityParameter,
                                  int abilityLv) {
    return GetAbilityController(name)->StartAbility(abilityDuration, abilityParameter, abilityLv);
}

void AbilityManager::UpdateAbility() {
    for (const auto& ability : abilityList) ability->UpdateAbility();
    // Comes after the abilities' own updates, so a speed that one of them changes there takes
    // effect in the same frame.
    if (speedChange) UpdateAbilitySpeed();
}

void AbilityManager::EndAbility(AbilityName name) {
    const auto ability = GetAbilityController(name);
    // The null check lets EndAllAbility run on a fury copy, whose list is empty.
    if (ability && ability->IsActive()) ability->EndAbility();
}

void AbilityManager::EndAllAbility() {
    for (const AbilityName name : ValuesOf<AbilityName>()) EndAbility(name);
}

bool AbilityManager::IsActive(AbilityName name) const {
    return isFuryFish ? name == AbilityName::Fury : GetAbilityController(name)->IsActive();
}

bool AbilityManager::IsMaxLv(AbilityName name) const {
    return isFuryFish ? name == AbilityName::Fury : GetAbilityController(name)->IsMaxLv();
}

void AbilityManager::ChangeAbilitySpeed(AbilityName name, float speed) {
    if (name == AbilityName::Dash) dashSpeed = speed;
    if (name == AbilityName::Speed) speedUpSpeed = speed;
    if (name == AbilityName::Fury) furySpeed = speed;
    speedChange = true;
}

void AbilityManager::UpdateAbilitySpeed() {
    constexpr float hurriedAnimation = 3;
    // Fury's factor replaces the others, which add up: dash 2 and speed 1.5 give 3.5, but with
    // fury at 3 the result is 3.
    const float factor = furySpeed > 0 ? furySpeed : dashSpeed + speedUpSpeed;
    // The flag stays set while a factor is in force, so the speed is applied again at each update.
    // Once all are 0, the speed goes back to 1 and the flag clears.
    speedChange = factor > 0;
    if (speedChange) {
        playableFishController->ChangeSpeed(factor, hurriedAnimation);
    } else {
        playableFishController->ChangeSpeed(1, 1);
    }
}

void AbilityManager::PlayEffect(Requests& requestList, AbilityName name, Particles& effect) {
    requestList.set(Index(name));
    effect.Play();
}

void AbilityManager::StopEffect(Requests& requestList, AbilityName name, Particles& effect) {
    // Stops the effect only when no bit is left. If Dash and Speed both asked, Dash's stop leaves
    // Speed's bit and the effect plays on.
    if (requestList.reset(Index(name)).none()) effect.Stop();
}

}  // namespace Gulpa
