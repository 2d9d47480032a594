/*
 * Drives an alien from its arrival through wandering, hunting and eating, and saves and restores
 * it. The first frame settles the form, fills the health and starts two routines: one ends the
 * fullness after a delay, the other keeps changing the direction. Each physics step then turns
 * EnemiesMovement, speed and the slowing effects into a body velocity, unless death, a knock-back
 * or a stun prevents it. Contacts and newly chosen targets both end in Devour, which decides
 * whether anything is eaten.
 */
#include "tanko/aliens/Enemies.h"

#include "data/tanko/GameManager.h"
#include "data/tanko/TankData.h"
#include "data/testing/TestingController.h"
#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "tanko/aliens/Surroundings.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/fish/Fish.h"
#include "tanko/level/items/Money.h"
#include "tanko/pets/Dorbel.h"
#include "tanko/pets/Zidel.h"

namespace Tanko {
namespace {

using GamePlayHelper::IsPocketMode;
using namespace Surroundings;

// Outside pocket mode, aliens come upgraded from tank 5 on.
constexpr int lastPlainTank = 4;
constexpr float wanderSeconds = 2;
constexpr float pocketWanderSeconds = 1;
constexpr float dashSpeedFactor = 3;
constexpr float dashSeconds = 0.25F;
constexpr float secondsSafeAfterDash = 0.75F;

}  // namespace

void Enemies::Describe(Schema<Enemies>& schema) {
    ENGINE_FIELDS(schema, alienType, isUpgraded, speed, speed_Upgraded, speed_VirtualMode, delayEatingDuration,
                  fishSearchLimit, canDamage, HP, maxHP, maxHP_Upgraded, IsDead, isFull);
    ENGINE_OPTIONAL(schema, portalPrefab, healthBar, ItemHold, dieClip, roarClip, portalInClip, portalOutClip,
                    stunEffect, electricShockEffect);
}

void Enemies::OnCreate() {
    myBody = Get<engine::Body>();
    myAni = Get<engine::Animator>();
    // Has to happen before the first frame, where TakeForm and Arrive use the values written here.
    if (TestingController::instance) ChangeParameter();
}

void Enemies::ChangeParameter() { SetParameter(TestingController::instance->testingData->GetParameter(alienType)); }

void Enemies::OnFirstFrame() {
    // The form comes first, because Arrive fills HP from the maxHP chosen here.
    TakeForm(RollUpgrade());
    Arrive();
    StartEatingDelay(delayEatingDuration);
    StartWandering();
}

bool Enemies::RollUpgrade() {
    // The spawner sets upgradeAlien for aliens that a developer adds; their level then overrules
    // the normal choice.
    if (const auto tools = TestingController::instance; tools && tools->upgradeAlien) return tools->alienLevel != 1;
    return IsPocketMode() ? engine::Random::Int(0, 2) == 1 : GameManager::currentTank > lastPlainTank;
}

void Enemies::TakeForm(bool upgraded) {
    isUpgraded = upgraded;
    if (upgraded) {
        // Overwrites the plain values, which are not kept anywhere else.
        speed = speed_Upgraded;
        maxHP = maxHP_Upgraded;
    }
    // Comes after the upgrade so that the pocket speed wins over both others.
    if (IsPocketMode()) speed = speed_VirtualMode;
    if (myAni) myAni->SetBool("IsUpgraded", upgraded);
}

void Enemies::Arrive() {
    if (!alienData) GamePlayHelper::PlaySound(roarClip);
    Steer(RandomHeading());
    isFull = true;
    HP = alienData ? alienData->hp : maxHP;
    DrawHealthBar();
    // A change of zero hurts nobody but runs the threshold checks, so an upgraded alien restored
    // with little health can call Teleport at once.
    HPChanged(0);
    InitPet();
}

void Enemies::StartWandering() { Start(ChangedMovement(IsPocketMode() ? pocketWanderSeconds : wanderSeconds)); }

Routine Enemies::DelayEating(float seconds) {
    co_await engine::Seconds(seconds);
    if (teleportPortal_) co_return;  // It comes out hungry.
    isFull = false;
    FindTarget();
    // Contacts made while it was full were refused by Devour, so a target already touching it is
    // tried again.
    BiteIfTouching();
}

Routine Enemies::ChangedMovement(float period) {
    // The loop has no end of its own; a dead alien just skips the turn.
    for (;;) {
        if (!IsDead && (!HasLiveTarget() || isStunned)) Steer(RandomHeading());
        co_await engine::Seconds(period);
    }
}

void Enemies::OnPhysicsStep() {
    CheckShootingPointerStatus();
    Movement();
}

void Enemies::Movement() {
    // Returning before Swim keeps the knock-back, the stun or the fall of a dead alien from being
    // overwritten.
    if (IsDead || IsHeldBack()) return;
    if (!isFull) {
        FindTarget();
        if (target) Steer(DirectionTo(*target));
    }
    Swim();
}

bool Enemies::IsHeldBack() {
    // Knock-back goes before stun, so a stunned alien is still pushed. At 0.02 seconds a step,
    // 0.25 seconds last 13 steps, as the unfinished last one counts in full.
    if (deplayTime > 0) {
        myBody->velocity = avoidVelo;
        deplayTime -= Time::step();
        return true;
    }
    if (isStunned) myBody->velocity = {0, 0};
    return isStunned;
}

void Enemies::Swim() {
    // The two pets do not add up: with a zidel set, dorbel is ignored. A speed of 2 in a dash (3)
    // with a slowing of 0.5 gives 3 units a second.
    const float slowing = zidel ? zidel->alienSpeedChange : dorbel ? dorbel->alienSpeedChange : 1;
    myBody->velocity = EnemiesMovement * speed * dashFactor_ * slowing;
}

void Enemies::KnockBack(Vec2 velocity, float seconds) {
    // Replaces a running knock-back instead of adding to it.
    avoidVelo = velocity;
    deplayTime = seconds;
}

Routine Enemies::DashOut(Vec2 direction) {
    dashFactor_ = dashSpeedFactor;
    for (float time = 0; time < dashSeconds; time += Time::delta()) {
        // Set again each frame, since wandering or hunting may have changed it in between.
        EnemiesMovement = direction;
        FaceWhileDashing();
        co_await engine::NextFrame();
    }
    dashFactor_ = 1;

    _UpdateScale(0);
    co_await engine::Seconds(secondsSafeAfterDash);
    SetActiveAlienShootingZone(true);
}

void Enemies::_UpdateScale(float tempX) {
    // Nothing happens while the sign of x stays the same: 0.6 to 0.2 stops here, 0.6 to -0.2 goes
    // on to Face. A tempX of 0 never stops here, which forces the check.
    if (EnemiesMovement.x * tempX > 0 || !GamePlayHelper::Face(object(), EnemiesMovement.x)) return;
    myAni->SetTrigger("Rotate");
    AlignHealthBar();
}

void Enemies::FindTarget() {
    // In pocket mode only a Wobbel looks for a target.
    if (IsPocketMode() && alienType != EnemyName::Wobbel) {
        target = {};
    } else if (IsTimeMode()) {
        FindTarget_Money();
    } else {
        FindTarget_Fish();
    }
}

void Enemies::FindTarget_Fish() {
    // Keeps a target as long as it is available, so the search is not repeated at each step.
    if (IsAvailable(target)) return;
    const Object& fishes = *Tank()._Fishes;
    target =
        fishes.childCount() >= fishSearchLimit ? Ref<Object>(fishes.Child(0)) : Nearest(fishes.children(), position());
    BiteIfTouching();
}

void Enemies::FindTarget_Money() {
    if (IsAvailable(target)) return;
    target = Nearest(Valuables(), position());
    BiteIfTouching();
}

void Enemies::BiteIfTouching() {
    // Goes through the virtual handler, so a kind that overrides it treats this like a fresh
    // contact.
    if (target && AreTouching(object(), *target)) OnTriggerBegin(*target->Get<Collider>());
}

void Enemies::OnTriggerBegin(Collider& other) { Devour(other.object()); }

bool Enemies::Devour(Object& prey) {
    if (IsDead || isFull || isStunned || IsPocketMode()) return false;
    // The layer is tested before the component is used, and BeEaten or CollectMoney runs only
    // after all refusals, because they act on the prey.
    const bool gotIt = IsTimeMode() ? GamePlayHelper::IsMoney(prey.layer) && CollectMoney(prey)
                                    : GamePlayHelper::IsFish(prey.layer) && prey.Get<Fish>()->BeEaten();
    if (gotIt) myAni->SetTrigger("Eat");
    return gotIt;
}

bool Enemies::CollectMoney(Object& coin) {
    const int value = coin.Get<Money>()->CollectMoney();
    // A negative value means that it was already taken; zero still counts as a catch.
    if (value < 0) return false;
    Tank().MoneyChanged(-value);
    coin.Destroy();
    return true;
}

std::shared_ptr<AlienData> Enemies::GetAlienData() const {
    return std::make_shared<AlienData>(alienType, position(), HP);
}

std::shared_ptr<AlienData> Enemies::RecordOf(Ref<Enemies> alien) {
    return alien && !alien->IsDead ? alien->GetAlienData() : nullptr;
}

Ref<Enemies> Enemies::RestoreFrom(const Template& kind, std::shared_ptr<AlienData> record) {
    // The position is read before the record is moved away on the next line. The record must be
    // set before the first frame, when Arrive takes HP from it.
    const auto alien = Instantiate(kind, Vec2(record->position()), Tank()._Enemies).Get<Enemies>();
    alien->SetAlienData(std::move(record));
    return alien;
}

}  // namespace Tanko
