/*
 * Moves the menu's fish about and lets them eat one another. `Init` sets looks, limits, start and
 * heading; after that each frame eases `velocity` toward `targetVelocity`, and `Movement` passes
 * it to the body, scaled by speed. Wandering and rebounds steer through the target, so turns stay
 * gradual. On contact the eater asks the prey through `BeEaten`, and `isDestroyed` then keeps the
 * prey from swimming, eating or being eaten again.
 */
#include "gulpa/menus/FishUIController.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "gulpa/menus/FishUIGroupController.h"
#include "gulpa/menus/FishUIGroupsManager.h"
#include "gulpa/stage/PrefabManager.h"
#include "gulpa/stage/Swallowing.h"

namespace Gulpa {

using namespace engine;

namespace {

constexpr float steepestClimb = 0.5F;  ///< A share of the speed, as is the next.
constexpr float slowestEntry = 0.1F;
constexpr float turnRate = 1.5F;
// Not above 0, which makes `UpdateVelocity` use `turnRate` and the frame's time instead of a fixed
// step.
constexpr float ownTurnRate = -1;

float RandomClimb() { return Random::Float(-steepestClimb, steepestClimb); }

void Rebound(float at, float low, float high, float& target, float& current) {
    // Turns back only a fish that still heads outward. One beyond the limit but already on its way
    // in is left alone, or it would flip every frame and stay stuck at the edge.
    if ((at < low && target < 0) || (at > high && target > 0)) {
        target = -target;
        current = 0;
    }
}

}  // namespace

void FishUIController::Describe(Schema<FishUIController>& schema) {
    schema.Extends<GameObjectController>();
    ENGINE_FIELDS(schema, canRotate, isFishSchool, randomMovementDuration_min, randomMovementDuration_max, lvSize,
                  lvSpeed_min, lvSpeed_max, eatenClip, attackClip);
}

void FishUIController::OnCreate() {
    GameObjectController::OnCreate();
    spriteRenderer = Get<SpriteRenderer>();
    ChangeSpeed(1, 1);
}

void FishUIController::Init(int level, int color, SwimType style, float minYLimit, float maxYLimit) {
    fishLv = level;
    fishColor = color;
    swimType = style;
    spriteRenderer->material = Prefabs().GetFishMaterial(color);
    // Must come before the heights are narrowed, since it works out all four limits afresh.
    // Calling it again later drops the narrowing.
    SetSize();
    minY += (maxY - minY) * minYLimit;
    // Uses the `minY` just raised. With limits 0 and 10 and shares 0.2 and 0.5, `minY` becomes 2
    // and `maxY` becomes 10 - 0.5 * 8 = 6.
    maxY -= (1 - maxYLimit) * (maxY - minY);

    const float y = Random::Float(minY, maxY);
    const float heading = Random::Sign();
    const bool wanders = style == SwimType::Random;
    // Starts at the side it swims away from: heading right from `minX`, left from `maxX`.
    SetPosition({heading > 0 ? minX : maxX, y});
    targetVelocity = velocity =
        wanders ? Vec2{heading * Random::Float(slowestEntry, 1), RandomClimb()} : Vec2{heading, 0};
    speed = Random::Float(lvSpeed_min, lvSpeed_max);
    if (wanders) {
        Start(RandomMovement());
    } else {
        // Fish of the other styles swim straight across and go without their detector.
        detector().SetActive(false);
    }
}

void FishUIController::SetSize() {
    object().SetLocalScale(lvSize);
    SetBound();
}

void FishUIController::SetBound() {
    const FishUIGroupsManager& area = *FishUIGroupsManager::Instance;
    const Vec2 halfSize = Get<BoxCollider>()->size * object().localScale() * 0.5F;
    // On a bounded axis the limits move in by half the fish, so it turns while wholly inside;
    // otherwise they move out by as much, so it is wholly outside when it reaches them. With an
    // area from -10 to 10 and a half width of 1, that is -9 to 9 or -11 to 11.
    const Vec2 beyond = halfSize * Vec2(hasBound_X ? -1 : 1, hasBound_Y ? -1 : 1);
    minX = area.bg_minX - beyond.x;
    maxX = area.bg_maxX + beyond.x;
    minY = area.bg_minY - beyond.y;
    maxY = area.bg_maxY + beyond.y;
}

Routine FishUIController::RandomMovement() {
    while (true) {
        // Waits before choosing a new heading, so the one from `Init` lasts for the first span.
        currentRandomMovementDuration = Random::Float(randomMovementDuration_min, randomMovementDuration_max);
        do {
            currentRandomMovementDuration -= Time::delta();
            co_await NextFrame();
        } while (currentRandomMovementDuration > 0);
        targetVelocity = {Random::Float(-1, 1), RandomClimb()};
    }
}

void FishUIController::OnFrame() {
    UpdateVelocity(ownTurnRate);
    GameObjectController::OnFrame();
}

void FishUIController::UpdateVelocity(float maxChangeValue) {
    if (isDestroyed) return;
    const float step = maxChangeValue > 0 ? maxChangeValue : turnRate * Time::delta();
    const float before = velocity.x;
    velocity = {MoveTowards(velocity.x, targetVelocity.x, step), MoveTowards(velocity.y, targetVelocity.y, step)};
    myAni->SetBool("IsSwimming", targetVelocity != Vec2(0, 0));
    if (!canRotate) return;
    // At exactly 0 the fish keeps the way it faced.
    if (velocity.x != 0) FlipFish(velocity.x > 0);
    // The product is negative only if this step took the fish from one direction to the other.
    if (before * velocity.x < 0) myAni->SetTrigger("Rotate");
}

void FishUIController::ResetHorizontalSwimStyleVelocity() { targetVelocity = {spriteRenderer->flipX ? 1 : -1, 0}; }

void FishUIController::FlipFish(bool flipX) {
    spriteRenderer->flipX = flipX;
    // The mouth is mirrored with the drawing, so that it stays at the front.
    mouth().SetLocalScale(Vec2(flipX ? -1 : 1, 1));
}

void FishUIController::ChangeSpeed(float swimSpeed, float animationSpeed) {
    speedChange = swimSpeed;
    // May be called without an animator; the swimming speed changes all the same.
    if (myAni) myAni->SetFloat("Speed", animationSpeed);
}

void FishUIController::Movement() {
    if (!isDestroyed && myBody) myBody->velocity = velocity * speed * speedChange;
}

void FishUIController::CheckBound() {
    if (hasBound_X) Rebound(position().x, minX, maxX, targetVelocity.x, velocity.x);
    if (hasBound_Y) Rebound(position().y, minY, maxY, targetVelocity.y, velocity.y);
    GameObjectController::CheckBound();
}

void FishUIController::BoundLimitDestroy() {
    // The group is found through the parents, so the replacement is asked for before this fish is
    // destroyed.
    if (const auto group = object().GetInParents<FishUIGroupController>()) group->CreateNewFish(0, 1);
    object().Destroy();
}

void FishUIController::OnTriggerBegin(Collider& other) {
    if (IsTagged(other, TagName::Fish)) Eat(other.Get<FishUIController>());
}

void FishUIController::Eat(Ref<FishUIController> fish) {
    // `BeEaten` comes last because it has effects: once it accepts, the prey is already being
    // swallowed.
    if (isDestroyed || !fish || fish->BeEaten(fishLv, mouth().Get<Collider>(), eatenClip) == notEaten) return;
    if (isCameraDisplayed) PlaySound(attackClip);
    myAni->SetTrigger("Eat");
}

int FishUIController::BeEaten(int eaterLv, Ref<Collider> fishMount, const std::vector<Sound>& eaterClips) {
    // Equal levels don't eat each other.
    if (isDestroyed || fishLv >= eaterLv) return notEaten;
    // Clips are in order of prey level from 1, so a prey of level 2 plays entry 1.
    if (isCameraDisplayed) PlaySound(eaterClips.at(fishLv - 1));
    return BeEaten(fishMount);
}

int FishUIController::BeEaten(Ref<Collider> fishMount) {
    // Marks and tests in one step, so of two eaters the second is refused and the animation starts
    // once.
    if (std::exchange(isDestroyed, true)) return notEaten;
    Start(BeEatenAnimation(fishMount));
    return 0;
}

Routine FishUIController::BeEatenAnimation(Ref<Collider> fishMount) {
    speed = 0;
    targetVelocity = velocity = {0, 0};
    // The fish is destroyed only once the swallowing is over, as that still moves its object.
    co_await Swallow(object(), fishMount);
    Die();
}

}  // namespace Gulpa
