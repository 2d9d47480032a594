/*
 * Moves two kinds of alien along the tank floor and lets them attack the prey in volleys. The base
 * class supplies the walk, the choice of targets and the throw that stuns, and each kind adds its
 * own loop of walking and firing. AimVolley sets targetIndex, and the shots made after it take
 * prey from that place onwards, so it has to run first. The stun and the barrier run as routines
 * beside that loop and affect it through shared flags such as isStunned, usingSkill and canDamage.
 */
#include "tanko/aliens/FloorShooter.h"

#include "data/tanko/TankData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/aliens/EnergyBall.h"
#include "tanko/aliens/Missile.h"
#include "tanko/aliens/Surroundings.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"

namespace Tanko {
namespace {

using GamePlayHelper::PlaySound;

constexpr float throwHeight = 2;
constexpr float landingSeconds = 0.2F;
// RaiseBarrier finds the barrier by this place among the children, so reordering them would switch
// the wrong one.
constexpr int barrierChild = 2;

}  // namespace

void FloorShooter::Describe(Schema<FloorShooter>& schema) {
    schema.Extends<Enemies>();
    ENGINE_FIELDS(schema, dustEffect, movingDuration, attackDuration, attackNumber, attackClip);
}

void FloorShooter::OnFirstFrame() {
    TakeForm(RollUpgrade());
    Arrive();
    Start(RandomMovement());
}

void FloorShooter::Movement() {
    if (IsDead) return;
    Swim();
    // The vertical speed is cleared after Swim, so that steering cannot lift the alien off the
    // floor. A stun stops it sideways too.
    myBody->velocity = {isStunned ? 0 : myBody->velocity.x, 0};
}

Routine FloorShooter::Walk(float seconds) {
    Steer({engine::Random::Float(-1, 1), 0});
    co_await CountDown(seconds);
    co_await WaitWhileStunned();
    EnemiesMovement = {0, 0};
}

// Leaves room for the whole volley where it can: with 5 prey and 3 shots the start is at most 2,
// so places 2, 3 and 4 exist. With 2 prey and 3 shots it starts at 0 and returns 2; with none it
// returns 0 and stays silent.
int FloorShooter::AimVolley(int shots) {
    const int count = static_cast<int>(Surroundings::Prey().size());
    targetIndex = engine::Random::Int(0, std::max(0, count - shots));
    if (count > 0) PlaySound(attackClip);
    return std::min(shots, count);
}

bool FloorShooter::DeplayWhenBeShoot(Vec2 /*bulletPos*/, int damage, float /*time*/) {
    HPChanged(-damage);
    // IsDead is read after HPChanged, so that a shot that has just killed the alien counts.
    return IsDead || canDamage;
}

bool FloorShooter::Stun(float flyTime, float /*stunDuration*/, Sound stunUpClip, Sound stunDownClip, int damage) {
    // PetAttack comes last, so it is not called for an alien that is dead or already in the air.
    if (IsDead || isPlayingStunAnimation || !PetAttack(damage)) return false;
    Start(PertwickSkill(flyTime, stunUpClip, stunDownClip));
    return true;
}

Routine FloorShooter::PertwickSkill(float flyTime, Sound stunUpClip, Sound stunDownClip) {
    isPlayingStunAnimation = true;
    myAni->SetFloat("Speed", 0);
    PlaySound(stunUpClip);
    // Half the collider's height keeps its lower edge on the floor: with the floor at -4 and a
    // half height of 0.5, the alien lands at -3.5.
    const Vec2 landing{position().x, Tank().tank_minY + Get<Collider>()->bounds().extents().y};
    engine::Tween::Jump(object(), landing, throwHeight, 1, flyTime).With(engine::Ease::InSine);
    co_await engine::Seconds(flyTime);
    PlaySound(stunDownClip);
    Instantiate(dustEffect, {position().x, Tank().tank_minY});
    co_await engine::Seconds(landingSeconds);
    isPlayingStunAnimation = false;
    // Another stun may outlast the throw, and then isStunned and the stopped animation have to
    // stay.
    if (currentStunDuration > 0) co_return;
    isStunned = false;
    myAni->SetFloat("Speed", 1);
}

std::shared_ptr<AlienData> FloorShooter::GetAlienData() const {
    // The floor height replaces its own, so a record made in mid-throw does not keep it in the
    // air.
    return std::make_shared<AlienData>(alienType, Vec2(position().x, Tank().tank_minY), HP);
}

void Zentrak::Describe(Schema<Zentrak>& schema) {
    schema.Extends<FloorShooter>();
    ENGINE_FIELDS(schema, missilePrefab, delaySkillDuration, skillDuration, attackNumber_Upgrade, skillClip,
                  missilePos);
}

void Zentrak::OnFirstFrame() {
    FloorShooter::OnFirstFrame();
    // Runs beside RandomMovement, and changes its volleys through usingSkill.
    if (isUpgraded) Start(InvisibleSkill());
}

Routine Zentrak::RandomMovement() {
    co_await Walk(delayEatingDuration);
    for (;;) {
        CreateMissiles();
        // Gives up at least one frame a turn, so the endless loop cannot hang when the durations
        // are zero.
        co_await engine::NextFrame();
        co_await CountDown(attackDuration);
        co_await Walk(movingDuration);
    }
}

void Zentrak::CreateMissiles() {
    const int count = AimVolley(usingSkill ? attackNumber_Upgrade : attackNumber);
    for (int i = 0; i < count; ++i) {
        // Shots share the launch points in turn: 5 shots from 3 points use 0, 1, 2, 0, 1. The list
        // must not be empty.
        const Vec2 chimney = object().worldPose().Point(missilePos.at(i % missilePos.size()));
        Instantiate(missilePrefab, chimney, Tank()._EnemyWeapons).Get<Missile>()->Init(*this, usingSkill);
    }
}

Ref<Object> Zentrak::FindMissileTarget() {
    const auto prey = Surroundings::Prey();
    // Each call moves on by one, so the missiles of a volley get different prey. An empty result
    // makes Missile::Init remove the missile.
    return targetIndex < std::ssize(prey) ? prey[targetIndex++] : Ref<Object>();
}

Routine Zentrak::InvisibleSkill() {
    constexpr float fadeStep = 1;
    for (;;) {
        co_await CountDown(delaySkillDuration);
        RaiseBarrier(true);
        myAni->SetBool("UseSkill", true);
        PlaySound(skillClip);
        // The two fade steps are part of skillDuration: for 6 seconds it waits 4, then 1 and 1.
        // Below 2 seconds the barrier still stays up for 2.
        co_await engine::Seconds(std::max(skillDuration - 2 * fadeStep, 0.0F));
        myAni->SetBool("UseSkill", false);
        co_await engine::Seconds(fadeStep);
        PlaySound(skillClip);
        co_await engine::Seconds(fadeStep);
        RaiseBarrier(false);
    }
}

void Zentrak::RaiseBarrier(bool up) {
    usingSkill = up;
    canDamage = !up;
    object().Child(barrierChild).SetActive(up);
}

Tunables Zentrak::tunables() {
    return {speed, maxHP, movingDuration, attackNumber, attackNumber_Upgrade, delaySkillDuration, skillDuration};
}

void Vandrel::Describe(Schema<Vandrel>& schema) {
    schema.Extends<FloorShooter>();
    ENGINE_FIELDS(schema, energyBallPrefab, movingDuration_Upgraded, energyBallPosY, attackNumber_Upgraded);
    ENGINE_OPTIONAL(schema, energyBallLv2Prefab, createEnergyBallLv2Clip, releaseEnergyBallLv2Clip);
}

Routine Vandrel::RandomMovement() {
    // Overwrites the ordinary number once, before the first volley. In the pocket tank an upgraded
    // Vandrel keeps the ordinary one.
    if (isUpgraded && !GamePlayHelper::IsPocketMode()) attackNumber = attackNumber_Upgraded;
    co_await Walk(delayEatingDuration);
    while (!IsDead) {
        if (Tank()._Fishes->childCount() > 0) {
            SetCasting(true);
            CreateEnergyBalls();
            co_await engine::Seconds(attackDuration);
            SetCasting(false);
        }
        // With no fish the attack is skipped, and this still lets a frame pass.
        co_await engine::NextFrame();
        co_await WaitWhileStunned();
        co_await Walk(isUpgraded ? movingDuration_Upgraded : movingDuration);
    }
}

void Vandrel::SetCasting(bool casting) {
    canDamage = !casting;
    myAni->SetBool("UseSkill", casting);
}

void Vandrel::CreateEnergyBalls() {
    constexpr float nearest = 1.2F, farthest = 1.5F;
    const int count = AimVolley(attackNumber);
    if (count > 0) myAni->SetTrigger("Attack");
    const auto prey = Surroundings::Prey();
    // AimVolley's start and count keep targetIndex inside the list, because no frame passes
    // between its look at the prey and this one.
    for (int i = 0; i < count; ++i) {
        const float ahead = engine::Random::Float(nearest, farthest) * (FacesRight() ? 1.0F : -1.0F);
        // Its own height counts twice, which the tuned `energyBallPosY` allows for.
        const Vec2 launch = position() + Vec2(ahead, position().y + energyBallPosY);
        const auto ball = Instantiate(energyBallPrefab, launch, Tank()._EnemyWeapons).Get<EnergyBall>();
        ball->Init(*this, isUpgraded, prey.at(targetIndex++));
    }
}

Routine Vandrel::PertwickSkill(float flyTime, Sound stunUpClip, Sound stunDownClip) {
    // The base routine only clears this flag. Setting it here makes Movement hold the Vandrel
    // still sideways during the throw.
    isStunned = true;
    co_await FloorShooter::PertwickSkill(flyTime, stunUpClip, stunDownClip);
}

Tunables Vandrel::tunables() {
    return {speed, maxHP, movingDuration, attackNumber, movingDuration_Upgraded, energyBallPosY};
}

}  // namespace Tanko
