/*
 * Switches the suction area on and off and answers what it touches. A fish, star bubble or bomb
 * that enters is given a pointer to the area, through which it can ask for a target and a speed.
 * The four-argument `Init` must come before `StartAbility`, because the answers rest on the levels
 * and speeds it stores.
 */
#include "gulpa/creatures/SuckAreaController.h"

#include "data/gulpa/GameData.h"
#include "engine/content/Schema.h"
#include "gulpa/creatures/BombController.h"
#include "gulpa/creatures/ItemController.h"
#include "gulpa/stage/PlayableFishController.h"
#include "gulpa/stage/Services.h"

namespace Gulpa {

using namespace engine;

void SuckAreaController::Describe(Schema<SuckAreaController>& schema) {
    schema.Extends<AutoFollowGameObject>();
    ENGINE_FIELDS(schema, suckEffect, suckCollider, funnel);
}

void SuckAreaController::Init(int level, float scaleValue, std::vector<float> speeds,
                              Ref<PlayableFishController> fish) {
    abilityLv = level;
    suckSpeed = std::move(speeds);
    playableFishController = fish;
    object().Child(0, 0).SetLocalScale(scaleValue);
}

void SuckAreaController::StartAbility() {
    if (isActive) return;
    // Also after a stun: left under the mouth, the area would be mirrored twice and point backwards.
    Init();
    SetActive(true);
    suckEffect->Play();
}

void SuckAreaController::EndAbility() {
    if (!isActive) return;
    SetActive(false);
    suckEffect->Stop();
    isStarted = false;
    // Goes back to the origin of its follow target, ready for the next start.
    object().SetParent(followTarget);
    object().SetLocalPosition({0, 0});
}

void SuckAreaController::SetActive(bool on) {
    isActive = on;
    suckCollider->SetEnabled(on);
    funnel->SetActive(on);
}

Ref<Object> SuckAreaController::GetSuckAbilityPos(int fishLv) const {
    if (!isActive || !playableFishController) return {};
    // At the top ability level a fish above the player's level gets an empty target; at lower
    // levels it is still pulled.
    if (abilityLv >= GameData::maxAbilityLv && fishLv > playableFishController->fishLv) return {};
    return object();
}

float SuckAreaController::GetSuckAbilitySpeed(int fishLv) const {
    return playableFishController ? GetSuckSpeed(fishLv, playableFishController->fishLv) : 0;
}

float SuckAreaController::GetSuckSpeed(int normalFishLv, int playableFishLv) const {
    constexpr int widestGap = 3;
    // Creatures at or below the player's level use entry 0, and gaps of 3 or more use entry 3.
    // Level 7 against 2 is a gap of 5, so entry 3; the list needs four entries for that.
    return suckSpeed.at(std::clamp(normalFishLv - playableFishLv, 0, widestGap));
}

void SuckAreaController::OnTriggerBegin(Collider& other) {
    if (!isActive) return;
    if (IsTagged(other, TagName::Fish)) {
        other.object().GetInParents<FishController>()->BeSucked(this);
    } else if (IsTagged(other, TagName::StarBubble)) {
        other.object().GetInParents<StarBubbleController>()->BeSucked(this);
    } else if (IsTagged(other, TagName::Bomb)) {
        other.object().GetInParents<BombController>()->BeSucked(this);
    }
}

void SuckAreaController::OnTriggerEnd(Collider& other) {
    // `isActive` is not tested, so a bomb that leaves after the area was switched off is still
    // released.
    if (IsTagged(other, TagName::Bomb)) other.object().GetInParents<BombController>()->StopBeingSucked();
}

}  // namespace Gulpa
