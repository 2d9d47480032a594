/*
 * Moves a mine from the top of the stage to its target, lets a suck area pull it away, and blows
 * it up on contact with a fish. Nothing moves until Init has set the target and speed. Drift does
 * the movement, so sucking only replaces its target and the speed. isDestroyed ends movement and
 * contact once the mine has gone off.
 */
#include "gulpa/creatures/BombController.h"

#include "data/testing/TestingController.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "gulpa/creatures/StageRules.h"
#include "gulpa/creatures/SuckAreaController.h"
#include "gulpa/stage/GameplayController.h"

namespace Gulpa {

using namespace engine;

void BombController::Describe(Schema<BombController>& schema) {
    schema.Extends<GameObjectController>();
    ENGINE_FIELDS(schema, bombLv, explosionEffect, explosionClip, minSpeed, maxSpeed, suckSpeed, maxOffsetY);
}

void BombController::SetBound() { SetBoundsFor(Vec2(Get<CircleCollider>()->radius * object().localScale().x), 0); }

void BombController::Init(Vec2 targetPos) {
    drift_.SetTargetPos(targetPos);
    SetPosition({targetPos.x, maxY});
    speed = Random::Float(minSpeed, maxSpeed);
    isStarted = true;
}

void BombController::OnFrame() {
    if (isDestroyed || !isStarted) return;
    // The mouth moves, so the target is renewed each frame before Drift uses it.
    if (isSucked) FollowSuckArea();
    drift_.Move(object(), speed, maxOffsetY);
    CheckBound();
}

void BombController::BeSucked(Ref<SuckAreaController> area) {
    if (!area) return;
    suckArea = area;
    speed = suckSpeed;
    FollowSuckArea();
}

void BombController::FollowSuckArea() {
    const auto mouth = suckArea ? suckArea->GetSuckAbilityPos(0) : nullptr;
    // When the area or its mouth is gone, the pull ends and Drift keeps the last mouth position as
    // its target.
    isSucked = static_cast<bool>(mouth);
    if (mouth) drift_.SetTargetPos(mouth->position());
}

void BombController::OnTriggerBegin(Collider& other) {
    if (isDestroyed) return;
    // Touching a detector only makes its fish steer away; touching the fish itself sets the mine
    // off.
    if (IsTagged(other, TagName::FishDetector))
        other.object().GetInParents<FishController>()->Avoid(highestLevel, object(), true);
    if (IsTagged(other, TagName::Fish)) Explode(other.Get<FishController>());
}

void BombController::Explode(Ref<FishController> fishController) {
    // Two fish can touch the mine before it is removed; the exchange lets only the first call
    // through.
    if (std::exchange(isDestroyed, true)) return;
    if (isCameraDisplayed) {
        Instantiate(explosionEffect, position());
        PlaySound(explosionClip);
        Stage().ShakeCamera();
    }
    // Outside the camera check: an unseen mine still hurts the fish. An empty reference means that
    // it goes off without a victim.
    if (fishController) fishController->Exploded();
    object().Destroy();
}

void BombController::ChangeParameter() {
    SetParameter(TestingController::instance->testingData->GetBombParameter(bombLv));
}

void BombController::SetParameter(const Parameters& newValue) {
    float size = object().localScale().x;
    // The order must match GetParameter: scale, lowest speed, highest speed, suck speed. Scale
    // goes through a local because it is set by a call on the object.
    Assign(newValue, {&size, &minSpeed, &maxSpeed, &suckSpeed});
    object().SetLocalScale(size);
}

}  // namespace Gulpa
