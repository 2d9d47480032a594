/*
 * Sets up and moves a pet that hunts at all times, in each call of Movement, and speeds up while
 * it has a target. An upgrade replaces its values once, on the first frame.
 */
#include "tanko/pets/Davlo.h"

#include "engine/content/Schema.h"
#include "engine/physics/Body.h"

namespace Tanko {

void Davlo::Describe(Schema<Davlo>& schema) {
    schema.Extends<ContactFighter>();
    ENGINE_FIELDS(schema, AttackDamage, AttackDamage_Upgrade, delayAttackTime_Upgrade, speed_Upgrade);
}

void Davlo::OnFirstFrame() {
    Pet_Fish::OnFirstFrame();
    if (!isUpgraded) return;
    delayAttackTime = delayAttackTime_Upgrade;
    AttackDamage = AttackDamage_Upgrade;
    speed = speed_Upgrade;
}

void Davlo::Movement() {
    Hunt();
    myBody->velocity = FishMovement * speed * (target ? chaseFactor : 1);
}

}  // namespace Tanko
