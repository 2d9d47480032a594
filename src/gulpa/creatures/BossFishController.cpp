/*
 * Drives a boss through ordinary swimming, anger, poisoning and death on top of the common fish
 * behaviour. Tail bites fill the angry bar until AngryChase starts, and poison fish it eats add up
 * until BePoisoned cuts any anger short. Damage of every kind goes through UpdateHpBar, which
 * lowers the health in the shared record and starts BossDie when none is left. Countdown timers
 * carry the states, and the routines and OnFrame act on the same ones, so a change of state has to
 * reset those of the state it leaves.
 */
#include "gulpa/creatures/BossFishController.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "gulpa/creatures/Motion.h"
#include "gulpa/stage/GameplayController.h"
#include "gulpa/stage/PlayableFishController.h"

namespace Gulpa {

using namespace engine;

namespace {

constexpr Color red{1, 0, 0, 1};
/// A timer set to this runs out in the next frame, which takes the fish back to its ordinary swimming.
constexpr float aboutToEnd = 0.01F;
constexpr float flashRamp = 0.15F;  ///< Seconds.
constexpr float strongestFlash = 0.5F;

/// Rises from 0 to `strongestFlash` and falls back, over and over.
float Pulse(float time) { return strongestFlash * (1 - std::abs(std::fmod(time / flashRamp, 2.0F) - 1)); }

// A whole of zero gives an empty bar in place of a division by zero.
float Share(float part, float whole) { return whole > 0 ? part / whole : 0; }

}  // namespace

void BossFishController::Describe(Schema<BossFishController>& schema) {
    schema.Extends<FishController>();
    ENGINE_FIELDS(schema, bittenCooldownTime, angryBar, poisonBar, angerIcon, poisonEffect, poisonColor, tailTarget,
                  hurtClip);
}

void BossFishController::Init(const std::shared_ptr<FishData>& fishData, Ref<FishSchoolController> school,
                              int schoolIndex) {
    bossFishData = std::dynamic_pointer_cast<BossFishData>(fishData);
    if (!bossFishData) throw std::invalid_argument("a boss needs a boss's rule");
    // UpdateAngryBar reads bossFishData, so the cast and its check come first.
    UpdateAngryBar(0);
    angerIcon->color.a = 0;
    FishController::Init(fishData, school, schoolIndex);
    // Must be read before ShowPoison, which writes this same colour back whenever the boss is not
    // poisoned.
    originalColor_ = spriteRenderer->material.hslaAdjust;
    spriteRenderer->material.flashColor = red;
    ShowPoison(false);
}

// Body and mouth are switched together, so an untouchable boss does not bite either.
void BossFishController::SetTouchable(bool touchable) {
    Get<BoxCollider>()->SetEnabled(touchable);
    mouth().SetActive(touchable);
}

Routine BossFishController::HorizontalSwimStyleDelayStart(Vec2 startVelocity, float waitTime) {
    constexpr float timeToClearTheEdge = 0.1F;
    fishTail->SetActive(false);
    tailTarget->object().SetActive(false);
    co_await FishController::HorizontalSwimStyleDelayStart(startVelocity, waitTime);
    // The angry bar is in this list because poisoning hides it; it returns with the next entry.
    for (Object* part : {fishTail.get(), &tailTarget->object(), &angryBar->object()}) part->SetActive(true);
    co_await Seconds(timeToClearTheEdge);
    // Switched on a moment after the start, since a boss that is still at the edge would count as
    // leaving.
    checkBoundLimit = true;
}

void BossFishController::BoundLimitDestroy() {
    if (!checkBoundLimit) return;
    if (isAngryMode) {
        // An angry boss is not sent round again at the edge. With nothing left to chase, emptying
        // the timer ends the loop in AngryChase.
        if (!chaseFish) currentAngryDuration = 0;
        return;
    }
    // Cleared first, so that further calls during the wait at the edge do nothing.
    checkBoundLimit = false;
    if (bossFishData->remainHP <= 0) return;
    const bool left = Random::Int(0, 2) == 1;
    // A chase that carried it over the edge would otherwise carry it back in during the warning.
    currentChaseDuration = 0;
    PlaceAtEdge(left);
    Start(HorizontalSwimStyleDelayStart({left ? 1 : -1, 0}, alertWait));
}

void BossFishController::FlipFish(bool flipX) {
    FishController::FlipFish(flipX);
    angryBar->object().parent()->SetLocalScale(MirrorScale(flipX));
    tailTarget->object().parent()->SetLocalScale(MirrorScale(flipX));
}

void BossFishController::OnFrame() {
    if (isDestroyed) return;
    if (tailTarget->running()) tailTarget->SetBool("IsActive", fishTail->activeSelf());
    if (currentBittenCooldownTime > 0) currentBittenCooldownTime -= Time::delta();
    // Tested before the subtraction, so UpdatePoisonedState also runs in the frame in which the
    // time runs out, and there takes its branch that ends the poisoning.
    if (isPoisoned()) {
        currentPoisonedDuration -= Time::delta();
        UpdatePoisonedState();
    }
    myAni->SetBool("IsAngry", isAngryMode);
    FishController::OnFrame();
}

void BossFishController::OnTriggerBegin(Collider& other) {
    // Only a mouth that touches a poisoned boss is handled here; it counts when it belongs to a
    // playable fish in the act of biting.
    if (isDestroyed || !isPoisoned() || !IsTagged(other, TagName::FishMouth))
        return FishController::OnTriggerBegin(other);
    const auto biter = other.object().GetInParents<PlayableFishController>();
    if (biter && biter->Bitting()) BeBitten();
}

bool BossFishController::BeEatedTail(Ref<Object> playableFish) {
    const int bitesToAnger = bossFishData->angryMaxLv;
    // The level stays at its maximum until CalmDown, so the tail cannot be bitten while anger
    // builds up or lasts.
    if (isDestroyed || currentAngryLv >= bitesToAnger || isPoisoned()) return false;
    if (++currentAngryLv < bitesToAnger) {
        FishController::BeEatedTail(playableFish);
        // With 3 bites to anger and a duration of 9, the first bite shows 3 and the second 6; the
        // third fills the bar and starts the chase.
        UpdateAngryBar(bossFishData->angryDuration / static_cast<float>(bitesToAnger) *
                       static_cast<float>(currentAngryLv));
    } else {
        Stage().TailBonus(playableFish->Child(0).position());
        chaseFish = playableFish;
        MaxAngryBar();
    }
    return true;
}

Routine BossFishController::DisableTail() {
    constexpr float regrowTime = 2;
    fishTail->SetActive(false);
    co_await Seconds(regrowTime);
    // Anger, poison or death may have begun during the wait, and each of them keeps the tail
    // hidden.
    if (!isDestroyed && !isAngryMode && !isPoisoned()) fishTail->SetActive(true);
}

void BossFishController::UpdateAngryBar(float changeValue) {
    // One value has two uses: before anger it shows the bites so far, and during anger it is the
    // time left. The clamp keeps it from 0 to the full duration.
    currentAngryDuration = Clamp(changeValue, 0, bossFishData->angryDuration);
    angryBar->object().SetLocalScale({Share(currentAngryDuration, bossFishData->angryDuration), 1});
}

void BossFishController::MaxAngryBar() {
    UpdateAngryBar(bossFishData->angryDuration);
    // The handle is kept so that poisoning and death can stop the chase midway.
    angryChase_ = Start(AngryChase());
}

Routine BossFishController::AngryChase() {
    constexpr float moodSwing = 1.5F;
    SetTouchable(false);
    fishTail->SetActive(false);
    // Holds the boss still while the icon fades in; the short value set afterwards lets the stop
    // run out in the ordinary way.
    currentStopDuration = endless;
    co_await Ramp(moodSwing, [this](float t) {
        angerIcon->color.a = t;
        targetVelocity = {0, 0};
    });

    currentStopDuration = aboutToEnd;
    isAngryMode = true;
    currentChaseDuration = endless;
    currentChaseSpeed = bossFishData->chaseSpeed_AngryMode;
    SetTouchable(true);
    // The loop ends when the time runs out, when damage drains it through Hurt, or when
    // BoundLimitDestroy empties it.
    for (float time = 0; currentAngryDuration > 0; time += Time::delta()) {
        UpdateAngryBar(currentAngryDuration - Time::delta());
        angryBar->color = Lerp(red, Color::White(), Pulse(time));
        co_await NextFrame();
    }

    CalmDown();
    // Touch goes off again here, and this routine does not bring it back.
    SetTouchable(false);
    currentChaseDuration = aboutToEnd;
    co_await Ramp(moodSwing, [this](float t) { angerIcon->color.a = 1 - t; });
}

void BossFishController::CalmDown() {
    isAngryMode = false;
    currentAngryLv = 0;
    currentChaseSpeed = AtLevel(chaseSpeed);
    angryBar->color = red;
    UpdateAngryBar(0);
}

void BossFishController::Eat(Ref<FishController> fish) {
    if (isDestroyed || isStunning || isPoisoned() || !fish) return;
    // A negative result means that the fish was not eaten, so there is no sound, animation or
    // poison count.
    if (fish->BeEaten(FishName::BossFish, fishLv, mouth().Get<Collider>(), eatenClip) < 0) return;
    if (isCameraDisplayed) PlaySound(attackClip);
    myAni->SetTrigger("Eat");
    // The limit itself is still tolerated: with a maximum of 2, the third poison fish poisons the
    // boss.
    if (fish->fishName == FishName::PoisonFish && ++currentPoisonNumber > bossFishData->poisonMaxNumber) BePoisoned();
}

void BossFishController::BePoisoned() {
    if (isDestroyed) return;
    // Left running, the chase would find its bar empty, play its ending and set the chase timer
    // while the boss is poisoned.
    angryChase_.Stop();
    CalmDown();
    mouth().SetActive(false);
    currentChaseDuration = currentStopDuration = 0;
    angerIcon->color.a = 0;
    currentPoisonedDuration = bossFishData->poisonedDuration;
    UpdatePoisonedState();
}

void BossFishController::UpdatePoisonedState() {
    // Reads the timer, so callers change currentPoisonedDuration first and then call this.
    ShowPoison(isPoisoned());
    // Switching the body off between bites is what lets a mouth that stays on it bite again.
    Get<BoxCollider>()->SetEnabled(isPoisoned() && currentBittenCooldownTime <= 0);
    if (isPoisoned()) {
        poisonBar->object().SetLocalScale({Share(currentPoisonedDuration, bossFishData->poisonedDuration), 1});
        angryBar->object().SetActive(false);
        fishTail->SetActive(false);
        targetVelocity = {0, 0};
    } else {
        // The count starts afresh, so the next poisoning takes the full number of fish again.
        currentPoisonNumber = 0;
        currentChaseDuration = aboutToEnd;
    }
}

void BossFishController::ShowPoison(bool poisoned) {
    constexpr Color sicklyOrca{0.17F, 0.65F, 0, 1};
    spriteRenderer->material.hslaAdjust = poisoned ? poisonColor : originalColor_;
    // The orca is tinted through the material's colour as well, and its healthy value is grey.
    if (fishName == FishName::Orca) spriteRenderer->material.color = poisoned ? sicklyOrca : Color::Grey();
    poisonBar->object().SetActive(poisoned);
    poisonEffect->SetActive(poisoned);
    myAni->SetBool("IsDazed", poisoned);
}

void BossFishController::BeBitten() {
    if (isDestroyed || currentBittenCooldownTime > 0 || !isPoisoned()) return;
    currentBittenCooldownTime = bittenCooldownTime;
    // A bite costs poisoned time as well as health, so biting often shortens the chance to bite.
    currentPoisonedDuration -= bossFishData->bittenDamage_PoisonBar;
    UpdateHpBar(-bossFishData->bittenDamage_Hp);
    // The last bite may have killed the boss, and then BossDie decides how it looks.
    if (!isDestroyed) UpdatePoisonedState();
}

void BossFishController::Exploded() { Hurt(bossFishData->bombDamage_Hp, bossFishData->bombDamage_AngryBar); }

void BossFishController::BeBounced(Vec2 bouncingDirection, float duration) {
    if (isDestroyed) return;
    FishController::BeBounced(bouncingDirection, duration);
    Hurt(bossFishData->pufferFishDamage_Hp, bossFishData->pufferFishDamage_AngryBar);
}

void BossFishController::Hurt(int hp, float angrySeconds) {
    UpdateHpBar(-hp);
    // Outside anger the bar counts tail bites, so damage leaves it alone.
    if (isAngryMode && !isDestroyed) UpdateAngryBar(currentAngryDuration - angrySeconds);
}

void BossFishController::UpdateHpBar(int changeValue) {
    if (isDestroyed) return;
    bossFishData->remainHP += changeValue;
    Stage().UpdateHpBar();
    if (isCameraDisplayed) PlaySound(hurtClip);
    // A new hit replaces the flash of the last one, so two routines never write the flash amount
    // together.
    damageFlash_.Stop();
    if (bossFishData->remainHP > 0) {
        damageFlash_ = Start(ShowDamagedEffect());
    } else {
        // Set before Die, so that hits during the death scene no longer take health or start it
        // twice.
        isDestroyed = true;
        Die();
    }
}

Routine BossFishController::ShowDamagedEffect() {
    // The ramp covers one full pulse of 0.3 seconds: the flash is 0 at the start, 0.5 halfway and
    // 0 at the end.
    co_await Ramp(2 * flashRamp, [this](float t) { spriteRenderer->material.flashAmount = Pulse(t * 2 * flashRamp); });
}

Routine BossFishController::BossDie() {
    constexpr float fadeTime = 2, restTime = 2, retreatSpeed = 5;
    angryChase_.Stop();
    SetTouchable(false);
    fishTail->SetActive(false);
    tailTarget->SetBool("IsActive", false);
    targetVelocity = velocity = myBody->velocity = {0, 0};
    currentPoisonedDuration = 0;
    currentPoisonNumber = 0;
    ShowPoison(false);
    myAni->SetBool("IsAngry", false);
    myAni->SetBool("IsDazed", true);

    spriteRenderer->material.flashColor = Color::Black();
    co_await Ramp(fadeTime, [this](float t) {
        spriteRenderer->material.flashAmount = t * strongestFlash;
        angryBar->color = red.WithAlpha(1 - t);
        angryBar->object().parent()->Get<SpriteRenderer>()->color.a = 1 - t;
        // The minimum keeps an icon that is already hidden from lighting up when the fade starts.
        angerIcon->color.a = std::min(angerIcon->color.a, 1 - t);
    });
    co_await Seconds(restTime);

    myAni->SetBool("IsDazed", false);
    targetVelocity = {1, 0};
    // OnFrame returns early for a destroyed boss, so this loop does the steering itself. The stage
    // hears of the death only after the boss has passed maxX.
    while (position().x < maxX) {
        EaseVelocity(Time::delta());
        myBody->velocity = velocity * retreatSpeed;
        co_await NextFrame();
    }
    myBody->velocity = {0, 0};
    Stage().BossFishDied();
}

}  // namespace Gulpa
