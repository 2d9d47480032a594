/*
 * Runs the charge as one routine: the fish stops and winds up, then ricochets about a halted
 * camera until it can no longer use the ability. StartAbility sets the speed and keeps the
 * routine's handle; EndAbility stops the routine and gives back speed and camera. Copies in
 * furyFishList move themselves, and this class creates them, passes growth on and tells them to
 * die.
 */
#include "gulpa/creatures/FuryAbilityController.h"

#include "engine/content/Schema.h"
#include "gulpa/creatures/AbilityManager.h"
#include "gulpa/creatures/FuryCourse.h"
#include "gulpa/creatures/FuryFishController.h"
#include "gulpa/stage/GameplayController.h"

namespace Gulpa {

using namespace engine;

namespace {

constexpr float windUpTime = 1.2F;

}  // namespace

void FuryAbilityController::Describe(Schema<FuryAbilityController>& schema) {
    schema.Extends<AbilityController>();
    ENGINE_FIELDS(schema, furyFishPrefab, furyClip, furyBounceClip, furyAbilityAnimation);
}

bool FuryAbilityController::StartAbility(float abilityDuration, const ParameterRows& abilityParameter, int level) {
    constexpr std::size_t speedRow = 2;
    // The wind-up is added to the time, so 5 seconds of ability ask for 6.2 in all and the charge
    // keeps its 5.
    if (!ActiveAbility(level, windUpTime + abilityDuration)) return false;
    furySpeed = AtLevel(abilityParameter.at(speedRow));
    fury_ = Start(StartFuryAbility());
    return true;
}

Routine FuryAbilityController::StartFuryAbility() {
    fish().targetVelocity = {0, 0};
    fish().SetBasicState(false);
    furyAbilityAnimation->SetBool("IsMaxLv", IsMaxLv());
    furyAbilityAnimation->SetTrigger("Play");
    PlaySound(furyClip);
    co_await Seconds(windUpTime);

    fish().SetFishMountState(true);
    if (!fish().CanUseAbility()) co_return EndAbility();
    abilityManager->ChangeAbilitySpeed(abilityName, furySpeed);
    abilityManager->PlayAfterImageEffect(abilityName);
    if (IsMaxLv()) {
        for (auto& copy : furyFishList) {
            copy = Instantiate(furyFishPrefab, position()).Get<FuryFishController>();
            fish().InitFuryFish(*copy, furySpeed);
        }
    }
    FuryCourse::Launch(fish());
    // Read once, as the camera is held still for the whole charge.
    const std::array<float, 4> cameraBound = Stage().GetCameraBound();
    while (fish().CanUseAbility()) {
        Stage().StopCamera();
        if (FuryCourse::Bounce(fish(), cameraBound)) PlaySound(furyBounceClip);
        co_await NextFrame();
    }
}

void FuryAbilityController::EndAbility() {
    constexpr float graceTime = 3;
    // Left running, the loop would go on stopping the camera that is released below.
    fury_.Stop();
    // The list is emptied before the copies fade, so growth no longer reaches them; below the top
    // level its entries are empty.
    for (const auto& copy : std::exchange(furyFishList, {})) {
        if (copy) copy->Die();
    }
    abilityManager->StopAfterImageEffect(abilityName);
    fish().Fury_End(graceTime);
    abilityManager->ChangeAbilitySpeed(abilityName, 0);
    Stage().ActiveCamera();
    DisableAbility();
}

void FuryAbilityController::FuryFishGrowthUp() {
    for (const auto& copy : furyFishList) {
        if (copy) copy->GrowthUp();
    }
}

}  // namespace Gulpa
