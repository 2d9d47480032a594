/*
 * Moves a pet sideways after coins. A routine looks for a coin at intervals and sets the
 * direction, Movement turns that into velocity, and a touch collects the coin. Between two looks
 * SeenCoin and velocity keep their last values, even if the coin is gone.
 */
#include "tanko/pets/Borrim.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/pets/Targets.h"

namespace Tanko {
namespace {

constexpr float closeEnough = 0.05F;

}  // namespace

void Borrim::Describe(Schema<Borrim>& schema) {
    schema.Extends<Pet_Fish>();
    ENGINE_FIELDS(schema, TimeChangeWhenSeenMoney, speed_Upgrade);
}

void Borrim::OnFirstFrame() {
    Pet_Fish::OnFirstFrame();
    if (isUpgraded) speed = speed_Upgrade;
}

void Borrim::FindCoins() {
    // In a battle it seeks no coins and so stands still, though a touch still collects.
    targetCoin =
        Tank().currentMode == Mode::Battle ? Ref<Object>() : Targets::KeepOrNearestCoin(targetCoin, position());
}

Routine Borrim::ChangedMovement(float /*time*/) {
    for (;;) {
        FindCoins();
        SeenCoin = static_cast<bool>(targetCoin);
        myAni->SetBool("Stop", !SeenCoin);
        if (SeenCoin) HeadForCoin();
        co_await engine::Seconds(SeenCoin ? TimeChangeWhenSeenMoney : timeChangedVelocity);
    }
}

void Borrim::HeadForCoin() {
    // Stops it from jittering under a coin: at 2.00 with the coin at 2.04, it stands.
    const bool isBeneath = std::abs(targetCoin->position().x - position().x) <= closeEnough;
    velocity = isBeneath ? 0 : DirectionTo(*targetCoin).x;
    Steer({velocity, 0});
}

void Borrim::Movement() { myBody->velocity = {SeenCoin ? velocity * speed : 0, 0}; }

void Borrim::OnTriggerBegin(Collider& other) {
    // Takes whichever coin it touches, not just its target.
    if (other.object().parent() != Tank()._Coins) return;
    targetCoin = {};
    myAni->SetTrigger("Collect");
    Tank().CollectMoney(other.object());
}

}  // namespace Tanko
