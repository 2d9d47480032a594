/*
 * Decides what a touch means for the player's fish, and what being eaten, blown up or killed does
 * to it. OnTriggerBegin sorts colliders by tag and sends prey and items to Eat, where a negative
 * result from BeEaten means that nothing was eaten. What was eaten feeds PointChange, which raises
 * the level and starts the growth animation. In the other direction, abilities, protection and the
 * shield are consulted before FishController takes over.
 */
#include "gulpa/stage/PlayableFishController.h"

#include "engine/core/Random.h"
#include "gulpa/creatures/AbilityManager.h"
#include "gulpa/creatures/ItemController.h"
#include "gulpa/creatures/PoisonFishController.h"
#include "gulpa/creatures/PufferFishController.h"
#include "gulpa/stage/EatFxController.h"
#include "gulpa/stage/GameplayController.h"

namespace Gulpa {

using namespace engine;

namespace {

/// A tail or a boss counts as prey of this level, for its sound and picture.
constexpr int predatorLv = 5;

}  // namespace

// Detectors are handled before the stun test, so a stunned fish still makes others avoid it. Fury
// and Invisible suppress that, and a PoisonFish is left out.
void PlayableFishController::OnTriggerBegin(Collider& other) {
    if (!isStarted || isDestroyed) return;
    const bool furious = IsActive(AbilityName::Fury);
    if (IsTagged(other, TagName::FishDetector)) {
        const auto fish = other.object().GetInParents<FishController>();
        if (furious || IsActive(AbilityName::Invisible) || fish->fishName == FishName::PoisonFish) return;
        return fish->Avoid(fishLv, fishDetector->object(), false);
    }
    if (isStunning) return;
    if (IsTagged(other, TagName::Fish_PufferFish)) {
        if (!furious && !IsActive(AbilityName::Shield))
            other.object().GetInParents<PufferFishController>()->Bounce(this);
    } else if (IsTagged(other, TagName::Fish)) {
        Eat(other.Get<FishController>());
    } else if (IsTagged(other, TagName::Item) || IsTagged(other, TagName::StarBubble) ||
               (IsTagged(other, TagName::AdsBubble) && !furious)) {
        Eat(other.Get<ItemController>());
    } else if (IsTagged(other, TagName::FishTail) && !furious) {
        if (other.object().GetInParents<FishController>()->BeEatedTail(object()) && Bitting())
            MaybeShowEatEffect(predatorLv);
    }
}

void PlayableFishController::Eat(Ref<FishController> fish) {
    if (isDestroyed || !fish) return;
    const int score = fish->GetScoreValue();
    // One level up, so that the player eats fish of its own level too.
    const int point = fish->BeEaten(FishName::PlayableFish, fishLv + 1, fishMouth, eatenClip);
    // Zero is a successful bite that earns no growth, so only negative results stop here.
    if (point < 0) return;
    if (const auto poison = fish.As<PoisonFishController>(); poison && poison->poisonDuration > 0) {
        BePoisoned(poison->poisonDuration);
    }
    Stage().Eat(score, position(), fish->fishName, fish->fishColor);
    Bite();
    PointChange(point);
    MaybeShowEatEffect(fish->fishLv);
}

void PlayableFishController::Eat(Ref<ItemController> item) {
    constexpr float swallowTime = 0.1F;
    if (isDestroyed || !item) return;
    const int point = item->BeEaten(fishMouth, swallowTime);
    if (point < 0) return;
    Bite();
    PointChange(point);
}

bool PlayableFishController::Bitting() {
    if (isDestroyed) return false;
    Bite();
    PlaySound(eatenClip.at(predatorLv - 1));
    return true;
}

void PlayableFishController::Bite() {
    PlaySound(attackClip);
    myAni->SetTrigger("Eat");
}

void PlayableFishController::MaybeShowEatEffect(int eatedFishLv) {
    constexpr float chance = 0.3F;
    constexpr float offset = 0.2F;
    if (Random::Value() >= chance) return;
    const Vec2 at = fishMouth->bounds().center() + Vec2(facesRight() ? offset : -offset, offset);
    Instantiate(eatFxPrefab, at).Get<EatFxController>()->SetSprite(eatedFishLv);
}

void PlayableFishController::PointChange(int point) {
    // The level can go one beyond maxLv, and from then on points are ignored.
    if (isDestroyed || Stage().stageMode != StageMode::NormalStage || fishLv > Level().maxLv) return;
    currentPoint += point;
    if (currentPoint < Level().lvMaxPoint.at(fishLv - 1)) {
        if (point > 0) Stage().UpdateGrowthPoint(currentPoint);
        return;
    }
    // Any surplus is dropped: 95 of 100 points plus 10 gives the next level with 0, not 5.
    currentPoint = 0;
    ++fishLv;
    if (!Stage().GrowthUp()) return;
    Start(GrowthUpAnimation());
    if (IsActiveAtMaxLv(AbilityName::Fury)) abilityManager->FuryFishGrowthUp();
}

// The goal is read anew in each frame, so a second level gained on the way shifts it. Growing from
// 1 to 1.4, the fish is at 1.2 after 0.25 seconds. The loop stops short of the full ratio; SetSize
// then sets the exact size, along with the detector and bounds.
Routine PlayableFishController::GrowthUpAnimation() {
    constexpr float duration = 0.5F;
    const float from = object().localScale().x;
    for (float time = 0; time < duration && !isDestroyed; time += Time::delta()) {
        object().SetLocalScale(Lerp(from, AtLevel(lvSize), time / duration));
        co_await NextFrame();
    }
    if (isDestroyed) co_return;
    speed = AtLevel(lvSpeed_max);
    SetSize();
}

int PlayableFishController::BeEaten(FishName eaterName, int eaterLv, Ref<Collider> fishMount,
                                    const std::vector<Sound>& eaterClips) {
    if (escapesBites() || IsActive(AbilityName::Invisible)) return notEaten;
    return FishController::BeEaten(eaterName, eaterLv, fishMount, eaterClips);
}

// A shield is spent only when nothing in escapesBites protects already. The result is then
// grownthPoint, set to 0 by Init, and not notEaten, although the fish lives on.
int PlayableFishController::BeEaten(Ref<Collider> fishMount) {
    if (escapesBites()) return notEaten;
    return UseShield() ? grownthPoint : FishController::BeEaten(fishMount);
}

// Dash protects only at its highest level, Fury at any.
bool PlayableFishController::escapesBites() const {
    return IsActiveAtMaxLv(AbilityName::Dash) || IsActive(AbilityName::Fury) || isUneatable();
}

void PlayableFishController::Exploded() {
    // Fury is tested first, so that it does not use up the shield.
    if (!IsActive(AbilityName::Fury) && !UseShield()) FishController::Exploded();
}

void PlayableFishController::BeStunned(float stunDuration) {
    if (!IsActiveAtMaxLv(AbilityName::Invisible)) FishController::BeStunned(stunDuration);
}

// Progress within the level is lost unless shieldPointEnable is set; fishLv is not touched here.
// Abilities and points are settled before the stage hears of the death.
void PlayableFishController::Die() {
    abilityManager->EndAllAbility();
    if (!Stage().shieldPointEnable) {
        currentPoint = 0;
        Stage().UpdateGrowthPoint(0);
    }
    Stage().Die();
}

}  // namespace Gulpa
