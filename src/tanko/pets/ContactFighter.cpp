/*
 * Gives fighting pets their chase and their strike. Hunt picks the target and steers, while
 * contacts strike on their own, so the alien that is hit need not be the target.
 */
#include "tanko/pets/ContactFighter.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/pets/Targets.h"

namespace Tanko {

void ContactFighter::Describe(Schema<ContactFighter>& schema) {
    schema.Extends<Pet_Fish>();
    ENGINE_FIELDS(schema, delayAttackTime, attackClip);
}

void ContactFighter::FindEnemy() { target = Targets::KeepOrFirstAlien(target); }

void ContactFighter::HeadForTarget() {
    // At a distance of 1.5 it turns towards the target; at 0.8 it swims straight on.
    if (DistanceTo(*target) > passingDistance) Steer(DirectionTo(*target));
}

void ContactFighter::Hunt() {
    FindEnemy();
    SeenEnemies = static_cast<bool>(target);
    myAni->SetBool("Attack", SeenEnemies);
    if (target) HeadForTarget();
}

void ContactFighter::OnTriggerStay(Collider& other) {
    if (Attacked) return;
    const auto alien = Targets::AlienOfZone(other);
    // A refused attack starts no cooldown, so the next step of the contact tries again.
    if (!alien || !alien->PetAttack(strikeDamage())) return;
    GamePlayHelper::PlaySound(attackClip);
    Hold(Attacked, delayAttackTime);
}

}  // namespace Tanko
