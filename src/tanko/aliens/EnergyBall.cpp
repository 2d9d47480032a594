/*
 * Steers an alien's ball and decides whom it harms. Each physics step aims it anew at its prey, or
 * at its thrower once it has been sent back; after a bounce or a shot it coasts on the velocity it
 * was given. Contacts are judged by the same flags: `isShooted` turns it against aliens,
 * `isPushed` makes it harmless to prey, and `activeGarvothSkill` overrides both. The second level
 * puts shield layers in front of this, which use up shots before the ball can be deflected.
 */
#include "tanko/aliens/EnergyBall.h"

#include "data/testing/TestingController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/aliens/FloorShooter.h"
#include "tanko/aliens/Surroundings.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/fish/Fish.h"

namespace Tanko {
namespace {

constexpr float removalMargin = 3;
constexpr float returnMarkerScale = 0.2F;
constexpr int deflectedDamage = 200;
constexpr float flattestBounce = 2.0F / 3;

/// How the shield looks, by the number of layers left.
struct ShieldLook {
    float scale, alpha;
};
// Three layers have no entry, as the full shield gets its look from the tweens in `OnFirstFrame`.
constexpr ShieldLook shieldLooks[] = {{0, 0}, {0.25F, 0.6F}, {0.27F, 0.7F}};

}  // namespace

void EnergyBall::Describe(Schema<EnergyBall>& schema) {
    schema.Extends<Projectile>();
    ENGINE_FIELDS(schema, speedChange, speed_Upgraded, speedChange_Upgraded);
}

void EnergyBall::OnCreate() {
    myAni = Get<engine::Animator>();
    Projectile::OnCreate();
}

void EnergyBall::ChangeParameter() {
    SetParameter(TestingController::instance->testingData->GetParameter_EnergyBall());
}

void EnergyBall::Init(Vandrel& vandrel, bool upgraded, Ref<Object> prey) {
    isUpgraded = upgraded;
    if (upgraded) {
        myAni->SetBool("IsUpgraded", true);
        // The speeds must be replaced before `LockOn` sends the ball off.
        speed = speed_Upgraded;
        speedChange = speedChange_Upgraded;
    }
    owner = vandrel;
    target = prey;
    if (!target) return Remove(false);
    LockOn();
}

// The order of the tests matters: a returning ball needs its owner but no target, and a pushed one
// only keeps the aim marker on its prey.
void EnergyBall::OnPhysicsStep() {
    if (!IsFlying()) return;
    if (!owner) return Remove(false);
    if (activeGarvothSkill) {
        FlyAt(owner->object(), speedChange);
    } else if (!TargetAvailable()) {
        DropTarget();
    } else if (isPushed) {
        aimEffect->SetPosition(target->position());
    } else {
        FlyAt(*target, speed);
    }
    RemoveBeyond(removalMargin);
}

void EnergyBall::DeplayWhenBeShoot(Vec2 bulletPos) {
    if (activeGarvothSkill) return;
    // A ball shot while still touching its thrower gets no new contact, so the contact is reported
    // by hand, on the first shot only. `isShooted` is already true by then, which lets the hit
    // count.
    if (!std::exchange(isShooted, true) && owner && Surroundings::AreTouching(object(), owner->object())) {
        OnTriggerBegin(*owner->Get<Collider>());
    }
    target = {};
    const Vec2 away = engine::Normalized(position() - bulletPos);
    // The ball flies straight away from the bullet: at (4, 3), hit from (4, 2), it goes up. If
    // both are at the same point there is no direction, and it turns back on its path.
    myBody->velocity = (away == Vec2(0, 0) ? -engine::Normalized(myBody->velocity) : away) * speedChange;
    myAni->SetBool("Normal", false);
    isPushed = false;
}

void EnergyBall::OnTriggerBegin(Collider& other) {
    if (!IsFlying()) return;
    Object& struck = other.object();
    if (struck.HasTag("Enemies")) {
        if (isShooted || activeGarvothSkill) HitAlien(*struck.Get<Enemies>());
    } else if (!activeGarvothSkill && !isPushed && (isShooted || isUpgraded || target == &struck)) {
        HitPrey(struck);
    }
}

void EnergyBall::HitPrey(Object& prey) {
    if (Surroundings::IsTimeMode()) {
        if (!GamePlayHelper::IsMoney(prey.layer)) return;
        prey.Destroy();
        // An unshot ball is used up by one piece of money, while a shot one flies on and can take
        // more.
        if (!isShooted) Remove(false);
        return;
    }
    const auto fish = prey.Get<Fish>();
    if (!fish || fish->IsDead) return;
    if (fish->virtualFishData) return DropTarget();
    fish->Explode(true);
    // A shot ball has no target any more, so it goes on through the fish it kills. An upgraded one
    // also survives those it meets before its target.
    if (target == &prey) Remove(false);
}

void EnergyBall::HitAlien(Enemies& alien) {
    // Haldrex takes no damage, but the ball is used up all the same.
    if (alien.alienType != EnemyName::Haldrex) {
        alien.PetAttack(garvothSkillAttackDamage > 0 ? garvothSkillAttackDamage : deflectedDamage);
    }
    Remove(true);
}

bool EnergyBall::TouchCorva() {
    if (activeGarvothSkill) return false;
    isPushed = true;
    myAni->SetBool("Normal", true);
    const Vec2 flight = myBody->velocity;
    // The bounce leads upwards and never flatter than 2 in 3. A flight of (3, -1) becomes the
    // direction (3, 2), while (1, -4) becomes (1, 4).
    const float rise = std::max(std::abs(flight.y), flattestBounce * std::abs(flight.x));
    myBody->velocity = engine::Normalized({flight.x, rise}) * speedChange;
    return true;
}

bool EnergyBall::ActiveGarvothSkill(int damage) {
    if (!TurnOnOwner(damage, returnMarkerScale)) return false;
    myAni->SetBool("Normal", false);
    // No new contact would ever begin, and it would circle inside its thrower for good.
    if (Surroundings::AreTouching(object(), owner->object())) HitAlien(*owner);
    return true;
}

Tunables EnergyBall::tunables() { return {speed, speedChange, speed_Upgraded, speedChange_Upgraded}; }

void EnergyBallLv2::Describe(Schema<EnergyBallLv2>& schema) {
    schema.Extends<EnergyBall>();
    ENGINE_FIELDS(schema, shieldSprite, shieldHp_1, shieldHp_2, shieldHp_3, size);
}

void EnergyBallLv2::ChangeParameter() {
    SetParameter(TestingController::instance->testingData->GetParameter_EnergyBallLv2());
}

void EnergyBallLv2::OnFirstFrame() {
    constexpr float growSeconds = 3, fullShieldAlpha = 0.9F;
    engine::Tween::Fade(*shieldSprite, fullShieldAlpha, growSeconds);
    engine::Tween::Scale(object(), {size, size}, growSeconds);
}

void EnergyBallLv2::Init(Vandrel& vandrel, bool upgraded, Ref<Object> prey) {
    isUpgraded = upgraded;
    owner = vandrel;
    target = prey;
    if (target) return LockOn();
    // Without prey this ball is not removed but set adrift, never downwards. `LockOn` is passed
    // over here, so `isStarted` has to be set by hand.
    myBody->velocity = Surroundings::RandomPointIn({{-1, 0}, {1, 1}}) * speed;
    isStarted = true;
}

void EnergyBallLv2::DeplayWhenBeShoot(Vec2 bulletPos) {
    if (!isStarted) return;
    if (shieldLeft <= 0) return EnergyBall::DeplayWhenBeShoot(bulletPos);
    // Indexed by layers left less one, so three layers left means `shieldHp_1`. If that is 4,
    // three shots only count, and the fourth takes the layer off without moving the ball.
    const int strengths[] = {shieldHp_3, shieldHp_2, shieldHp_1};
    if (++shieldDamaged < strengths[shieldLeft - 1]) return;
    shieldDamaged = 0;
    const ShieldLook& look = shieldLooks[--shieldLeft];
    // The opening fade may still be running and would overwrite the new alpha.
    engine::Tween::KillAll(shieldSprite->object());
    shieldSprite->object().SetLocalScale(look.scale);
    shieldSprite->color = engine::Color::White().WithAlpha(look.alpha);
}

void EnergyBallLv2::ChangeAnimationSpeed(float newSpeed) {
    if (myAni) myAni->SetFloat("Speed", newSpeed);
}

Tunables EnergyBallLv2::tunables() { return {speed, speedChange, size, shieldHp_1, shieldHp_2, shieldHp_3}; }

}  // namespace Tanko
