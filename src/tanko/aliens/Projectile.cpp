/*
 * Holds the steps that the kinds of projectile share. LockOn frees the marker, launches at target
 * and sets isStarted, on which IsFlying and so TurnOnOwner depend. Remove takes the projectile and
 * its detached marker away together.
 */
#include "tanko/aliens/Projectile.h"

#include "data/testing/TestingController.h"
#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/aliens/Surroundings.h"
#include "tanko/level/GamePlayController.h"

namespace Tanko {

void Projectile::Describe(Schema<Projectile>& schema) { ENGINE_FIELDS(schema, aimEffect, speed); }

void Projectile::OnCreate() {
    myBody = Get<engine::Body>();
    if (TestingController::instance) ChangeParameter();
}

bool Projectile::TargetAvailable() const { return Surroundings::IsAvailable(target); }

// Needs a target, which is dereferenced without a check.
void Projectile::LockOn() {
    aimEffect->SetParent({});
    aimEffect->SetRotation(0);
    aimEffect->SetActive(true);
    FlyAt(*target, speed);
    isStarted = true;
}

void Projectile::FlyAt(const Object& goal, float atSpeed) {
    // The direction is fixed at the moment of the call; following a moving goal takes another
    // call.
    myBody->velocity = engine::Normalized(goal.position() - position()) * atSpeed;
    aimEffect->SetPosition(goal.position());
}

void Projectile::DropTarget() {
    target = {};
    aimEffect->SetActive(false);
}

bool Projectile::TurnOnOwner(int damage, float markerScale) {
    // The exchange is evaluated last, so a refused attempt leaves the flag clear, and a second
    // success is impossible.
    if (!IsFlying() || !owner || std::exchange(activeGarvothSkill, true)) return false;
    garvothSkillAttackDamage = damage;
    aimEffect->SetParent({});
    aimEffect->SetLocalScale(markerScale);
    aimEffect->SetActive(true);
    aimEffect->SetPosition(owner->position());
    aimEffect->Get<engine::Animator>()->SetTrigger("TargetAlien");
    return true;
}

void Projectile::RemoveBeyond(float margin) {
    if (!Surroundings::Water(margin).Contains(position())) Remove(false);
}

void Projectile::Remove(bool addSmoke) {
    constexpr float smokeScatter = 0.1F;
    // Two hits in one frame must not leave two puffs of smoke.
    if (object().isDoomed()) return;
    if (addSmoke) Tank().AddSmoke(position() + Surroundings::RandomHeading() * smokeScatter, true);
    aimEffect->Destroy();
    object().Destroy();
}

}  // namespace Tanko
