/*
 * Moves a coin collector and banks the coins it touches. Movement adds a bobbing offset to the
 * course towards the target coin, OnTriggerBegin collects on contact, and AttractMoney draws coins
 * closer.
 */
#include "tanko/pets/Ornak.h"

#include "engine/animation/Tween.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/pets/Targets.h"

namespace Tanko {
namespace {

constexpr float bobStep = 0.05F;
constexpr float bobReach = 1;

}  // namespace

void Ornak::Describe(Schema<Ornak>& schema) {
    schema.Extends<Pet_Fish>();
    ENGINE_FIELDS(schema, attractDuration, attractZone);
}

void Ornak::OnFirstFrame() {
    Pet_Fish::OnFirstFrame();
    attractZone->SetActive(isUpgraded);
}

void Ornak::Movement() {
    // The offset climbs from 0 to about 1 in some 20 calls, then swings between about 1 and -1,
    // with roughly 40 calls each way. It advances per call, not per second.
    offsetY += swimUp ? bobStep : -bobStep;
    swimUp = swimUp ? offsetY < bobReach : offsetY <= -bobReach;
    targetCoin = Targets::KeepOrNearestCoin(targetCoin, position());
    if (targetCoin) FishMovement = DirectionTo(*targetCoin);
    // chaseFactor scales only the heading, so the bobbing is equally strong with or without a
    // coin.
    myBody->velocity = (FishMovement * (targetCoin ? chaseFactor : 1) + Vec2(0, offsetY)) * speed;
}

void Ornak::OnTriggerBegin(Collider& other) {
    if (other.object().parent() != Tank()._Coins) return;
    // Any collected coin clears the target, so the next Movement chooses from the new position.
    targetCoin = {};
    Tank().CollectMoney(other.object());
}

void Ornak::AttractMoney(Collider& coin) {
    // A coin already touching the body needs no pull.
    if (!Get<Collider>()->IsTouching(coin)) engine::Tween::Move(coin.object(), position(), attractDuration);
}

}  // namespace Tanko
