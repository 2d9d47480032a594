/*
 * Lets a bomb go off at the first alien or ground it touches. Both ways end in Explode, which
 * leaves smoke and sound behind and destroys the bomb; isExploded makes sure that this happens
 * once.
 */
#include "tanko/pets/Bomb_AttackAlien.h"

#include "data/testing/TestingController.h"
#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/pets/Targets.h"

namespace Tanko {
namespace {

constexpr float smokeSeconds = 0.5F;

}  // namespace

void Bomb_AttackAlien::Describe(Schema<Bomb_AttackAlien>& schema) {
    ENGINE_FIELDS(schema, speed, attackDamage, explodeClip, smokePrefab);
}

void Bomb_AttackAlien::ChangeParameter() {
    if (TestingController::instance)
        SetParameter(TestingController::instance->testingData->GetParameter_BombAttackAlien());
}

void Bomb_AttackAlien::OnTriggerBegin(Collider& other) {
    if (isExploded) return;
    if (const auto alien = Targets::AlienOfBody(other)) {
        // The damage is scaled before it is made whole: 10 with a buff of 1.5 gives 15.
        alien->PetAttack_Folgar(engine::ToInt(movrikBuff * static_cast<float>(attackDamage)));
        Explode();
    } else if (other.HasTag("Ground")) {
        // An alien that it meets in the same step still takes the hit.
        After(0, [this] { Explode(); });
    }
}

void Bomb_AttackAlien::Explode() {
    // A delayed call from the ground may arrive after an alien has already set off the bomb.
    if (std::exchange(isExploded, true)) return;
    Tank().AddEffect(smokePrefab, position(), smokeSeconds, explodeClip);
    object().Destroy();
}

}  // namespace Tanko
