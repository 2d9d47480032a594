/*
 * Gives stage objects their basic motion and their limits. OnCreate works out the limits and finds
 * the body and animator; after that each frame sets the velocity and then checks the position. On
 * an axis with a bound the object is held inside, and on one without it is destroyed once it has
 * passed the edge.
 */
#include "gulpa/stage/GameObjectController.h"

#include "data/testing/TestingController.h"
#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "gulpa/stage/GameplayController.h"

namespace Gulpa {

using namespace engine;

void Assign(const Parameters& values, const std::vector<float*>& tunables) {
    // The shorter list sets the end, and a null entry skips its value.
    for (std::size_t i = 0; i < std::min(values.size(), tunables.size()); ++i) {
        if (tunables[i]) *tunables[i] = values[i];
    }
}

void GameObjectController::Describe(Schema<GameObjectController>& schema) {
    ENGINE_FIELDS(schema, hasBound_X, hasBound_Y, speed);
}

void GameObjectController::OnCreate() {
    if (TestingController::instance) ChangeParameter();
    SetBound();
    myBody = Get<Body>();
    myAni = Get<Animator>();
}

void GameObjectController::OnFrame() {
    Movement();
    CheckBound();
}

void GameObjectController::SetBound() {
    constexpr float margin = 0.1F;
    SetBoundsFor(Get<BoxCollider>()->size * object().localScale() * 0.5F, margin);
}

void GameObjectController::SetBoundsFor(Vec2 halfSize, float margin) {
    // For a half size of 1 and a background edge at 10, a bound axis stops the centre at 9,
    // keeping the whole object inside. An open axis puts the limit at 11.1, fully out of view.
    const float beyondX = hasBound_X ? -halfSize.x : halfSize.x + margin;
    const float beyondY = hasBound_Y ? -halfSize.y : halfSize.y + margin;
    minX = Stage().bg_minX - beyondX;
    maxX = Stage().bg_maxX + beyondX;
    minY = Stage().bg_minY - beyondY;
    maxY = Stage().bg_maxY + beyondY;
}

void GameObjectController::Movement() {
    if (!isDestroyed && myBody) myBody->velocity = velocity * speed;
}

void GameObjectController::CheckBound() {
    const Vec2 at = position();
    const bool goneSideways = !hasBound_X && (at.x < minX || at.x > maxX);
    const bool goneUpOrDown = !hasBound_Y && (at.y < minY || at.y > maxY);
    if (goneSideways || goneUpOrDown) {
        BoundLimitDestroy();
    } else {
        SetPosition(HeldInBounds(at));
    }
}

Vec2 GameObjectController::HeldInBounds(Vec2 point) const {
    return {hasBound_X ? Clamp(point.x, minX, maxX) : point.x, hasBound_Y ? Clamp(point.y, minY, maxY) : point.y};
}

void GameObjectController::BoundLimitDestroy() { object().Destroy(); }

}  // namespace Gulpa
