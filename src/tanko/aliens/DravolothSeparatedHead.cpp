/*
 * Runs a head that has left its Dravoloth and the effect that wakes it. Init does the start-up,
 * since the head's OnFirstFrame is empty. A new head flies off, stops and releases the effect at
 * its starting point; the effect chases it and on contact starts DelayStart, which a head restored
 * from a record enters at once. Until DelayStart finishes, canDamage is false, which blocks both
 * damage and the normal movement.
 */
#include "tanko/aliens/DravolothSeparatedHead.h"

#include "data/tanko/TankData.h"
#include "data/testing/TestingController.h"
#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "tanko/aliens/Dravoloth.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/aliens/Surroundings.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"

namespace Tanko {
namespace {

using GamePlayHelper::PlaySound;

constexpr float removalMargin = 2;

}  // namespace

void DravolothSeparatedHead::Describe(Schema<DravolothSeparatedHead>& schema) {
    schema.Extends<Enemies>();
    ENGINE_FIELDS(schema, removeHeadSpeed, removeHeadTime, destroyHeadSpeed, skillEffectPrefab);
}

// Called from OnCreate, which has already checked that the controller exists.
void DravolothSeparatedHead::ChangeParameter() {
    SetParameter(TestingController::instance->testingData->GetParameter_DravolothSeparatedHead());
}

void DravolothSeparatedHead::Init(Dravoloth& body) {
    dravoloth = body;
    canDamage = false;
    if (GamePlayHelper::IsPocketMode()) speed = speed_VirtualMode;
    myAni->SetBool("IsUpgraded", body.isUpgraded);
    HP = alienData ? alienData->hp : maxHP;
    DrawHealthBar();
    AlignHealthBar();
    InitPet();
    Start(alienData ? DelayStart(0) : RemoveHead());
}

// While canDamage is false, Movement leaves the velocity alone, so the one set here lasts for the
// whole flight.
Routine DravolothSeparatedHead::RemoveHead() {
    const Vec2 start = position();
    myAni->SetTrigger("SkillStart");
    // Pick needs at least one fish; an empty tank sends the head towards the middle of the water
    // instead.
    if (Tank()._Fishes->childCount() > 0) {
        target = engine::Random::Pick(Tank()._Fishes->children());
        Steer(DirectionTo(*target));
    } else {
        const Vec2 inward = Surroundings::Water().center() - start;
        // Only the signs count: an offset of (3, -2) gives the direction (1, -1).
        Steer({engine::Sign(inward.x), engine::Sign(inward.y)});
    }
    PlaySound(roarClip);
    myBody->velocity = EnemiesMovement * removeHeadSpeed;
    co_await engine::Seconds(removeHeadTime);
    if (IsDead) co_return;
    myBody->velocity = {0, 0};
    // The effect appears where the flight began, not where the head is now, so it has a distance
    // to cover.
    Instantiate(skillEffectPrefab, start).Get<DravolothSkillEffect>()->Init(object());
}

Routine DravolothSeparatedHead::DelayStart(float delayDuration) {
    co_await engine::Seconds(delayDuration);
    myAni->SetTrigger("SkillEnd");
    co_await engine::Seconds(delayEatingDuration);
    StartEatingDelay(0);
    StartWandering();
    // Set last, because from here on the head can be hurt and swims by itself.
    canDamage = true;
}

void DravolothSeparatedHead::Movement() {
    if (!IsDead) {
        // A dead head is still checked at each physics step, so it can go before the death routine
        // destroys it.
        if (canDamage) Enemies::Movement();
    } else if (!Surroundings::Water(removalMargin).Contains(position())) {
        DestroyHead(0);
    }
}

void DravolothSeparatedHead::DestroyHead(float delay) {
    object().SetParent({});
    object().DestroyAfter(delay);
}

void DravolothSeparatedHead::DiedDropItem() {
    // The base has the same check, but it would come too late to keep a second call from reaching
    // the body.
    if (IsDead) return;
    if (dravoloth) dravoloth->StopUseSkill();
    Enemies::DiedDropItem();
}

Tunables DravolothSeparatedHead::tunables() {
    const Tunable wholeSpeed([this] { return removeHeadSpeed; },
                             [this](float value) { removeHeadSpeed = std::trunc(value); });
    return {speed, maxHP, delayEatingDuration, wholeSpeed, removeHeadTime, destroyHeadSpeed};
}

void DravolothSkillEffect::Describe(Schema<DravolothSkillEffect>& schema) {
    ENGINE_FIELDS(schema, speed, animationDuration, appearClip, hitTargetClip);
}

void DravolothSkillEffect::ChangeParameter() {
    SetParameter(TestingController::instance->testingData->GetParameter_DravolothSkillEffect());
}

void DravolothSkillEffect::Init(Ref<Object> dravolothHead) {
    if (TestingController::instance) ChangeParameter();
    target = dravolothHead;
    PlaySound(appearClip);
}

void DravolothSkillEffect::OnPhysicsStep() {
    // The head may be destroyed while the effect is still on its way.
    if (!target) return object().Destroy();
    SetPosition(engine::MoveTowards(position(), target->position(), speed * Time::step()));
    // The flag is set only on the first contact. Later steps still follow the head but stop here,
    // or each would start another DelayStart.
    if (!Surroundings::AreTouching(object(), *target) || std::exchange(hasTouched_, true)) return;
    PlaySound(hitTargetClip);
    Get<engine::Animator>()->SetTrigger("TouchTarget");
    // The head gets the same duration as the effect's remaining life, so it wakes as the effect
    // disappears.
    target->Get<DravolothSeparatedHead>()->StartFindFish(animationDuration);
    object().DestroyAfter(animationDuration);
}

Tunables DravolothSkillEffect::tunables() { return {speed}; }

}  // namespace Tanko
