/*
 * Lets a jellyfish rise from the bottom in pulses and sting the fish it touches. OnCreate picks
 * its speed and starting point, Movement either counts down a stun or swims, and a touch works
 * both ways: a flash area can stun the jellyfish, and the jellyfish stuns a fish. Once
 * isLeftScreen is set, touches are ignored and the object is destroyed when it goes out of sight.
 */
#include "gulpa/creatures/JellyFishController.h"

#include "data/testing/TestingController.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "gulpa/creatures/FlashAreaController.h"
#include "gulpa/creatures/StageRules.h"
#include "gulpa/stage/FishController.h"
#include "gulpa/stage/FishGroupController.h"
#include "gulpa/stage/PrefabManager.h"

namespace Gulpa {

using namespace engine;

void JellyFishController::Describe(Schema<JellyFishController>& schema) {
    schema.Extends<GameObjectController>();
    ENGINE_FIELDS(schema, minSpeed, maxSpeed, stunDuration, stunEffect, stingClip);
}

void JellyFishController::OnCreate() {
    constexpr int jellyFishChallenge = 36;
    if (InChallenge(jellyFishChallenge)) {
        minSpeed = 0.9F;
        maxSpeed = 1.6F;
    }
    GameObjectController::OnCreate();
    speed = Random::Float(minSpeed, maxSpeed);
    SetPosition({Random::Float(minX, maxX), minY});
    velocity = {0, 1};
    ChangeSpeed(1, 1);
}

void JellyFishController::Init(int fishColor) {
    Get<SpriteRenderer>()->material = Prefabs().GetFishMaterial(fishColor);
}

void JellyFishController::ChangeSpeed(float swimSpeed, float animationSpeed) {
    speedChange = swimSpeed;
    myAni->SetFloat("Speed", animationSpeed);
}

void JellyFishController::Movement() {
    if (currentStunDuration > 0) {
        currentStunDuration -= Time::delta();
        currentStunDuration > 0 ? stunEffect->Play() : stunEffect->Stop();
        myBody->velocity = {0, 0};
        // With 0.01 seconds left and a 0.02 second frame the stun ends, and the jellyfish swims
        // again in this same frame.
        if (currentStunDuration > 0) return;
    }
    // Shares of its speed; the first two are per frame.
    constexpr float quicken = 0.03F, slacken = 0.05F, fastest = 0.7F, slowest = -1;
    pulse_.Step(quicken, slacken, fastest, slowest);
    // At offsetY 0.7 it rises at 1.7 times its speed, and at -1 it stands still.
    myBody->velocity = (velocity + Vec2(0, pulse_.offsetY)) * speed * speedChange;
}

void JellyFishController::OnTriggerBegin(Collider& other) {
    if (isLeftScreen) return;
    if (IsTagged(other, TagName::FlashArea)) {
        // It counts as a creature of highestLevel, so below the top level of the flash only a fish
        // that has reached that level can stun it.
        BeStunned(other.object().GetInParents<FlashAreaController>()->GetFlashAbilityStunDuration(highestLevel));
    } else if (const auto fish = other.Get<FishController>(); fish && IsTagged(other, TagName::Fish)) {
        fish->BeStunned(stunDuration);
        myAni->SetTrigger("Sting");
        // isStunning is read after BeStunned, so the clip is heard only if the player's fish is
        // then stunned.
        if (fish->isStunning && fish->fishName == FishName::PlayableFish) PlaySound(stingClip);
    }
}

void JellyFishController::OnBecameInvisible() {
    GameObjectController::OnBecameInvisible();
    if (isLeftScreen) object().Destroy();
}

void JellyFishController::ChangeParameter() {
    SetParameter(TestingController::instance->testingData->GetJellyFishParameter());
}

Parameters JellyFishController::GetParameter() const {
    return {FishGroupController::shortestJellyFishWait, FishGroupController::longestJellyFishWait, minSpeed, maxSpeed};
}

}  // namespace Gulpa
