/*
 * Moves, feeds and removes the edible things that are not fish. An item is created with its
 * collider off, is brought in by StartMoveUp or Appear, and leaves through BeEaten, DestroyItem or
 * BoundLimitDestroy. isDestroyed guards the first two of these, so just one shrinking animation
 * runs. What an item does beyond its growth points is added in ActiveItemEffect: pearls score and
 * count towards a boss stage, while star bubbles score and are counted. A star bubble can also be
 * pulled in by a suck area.
 */
#include "gulpa/creatures/ItemController.h"

#include "data/testing/TestingController.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "gulpa/creatures/Motion.h"
#include "gulpa/creatures/SuckAreaController.h"
#include "gulpa/stage/AutoDestroyGameObject.h"
#include "gulpa/stage/FishController.h"
#include "gulpa/stage/GameplayController.h"
#include "gulpa/stage/PrefabManager.h"

namespace Gulpa {

using namespace engine;

void ItemController::Describe(Schema<ItemController>& schema) {
    schema.Extends<GameObjectController>();
    ENGINE_FIELDS(schema, grownthPoint, minSpeed, maxSpeed);
    ENGINE_OPTIONAL(schema, beEatenClip);
}

void ItemController::OnCreate() {
    GameObjectController::OnCreate();
    Get<Collider>()->SetEnabled(false);
}

void ItemController::SetBound() { SetBoundsFor(object().localScale() * Get<CircleCollider>()->radius, 0); }

void ItemController::StartMoveUp() {
    SetPosition({Random::Float(minX, maxX), minY});
    speed = Random::Float(minSpeed, maxSpeed);
    velocity = {0, 1};
    Get<Collider>()->SetEnabled(true);
}

Routine ItemController::AppearAnimation(float duration) {
    // Read before the ramp, which overwrites the scale.
    const float size = object().localScale().x;
    co_await Ramp(duration, [this, size](float t) { object().SetLocalScale(size * t); });
    Get<Collider>()->SetEnabled(true);
}

int ItemController::BeEaten(Ref<Collider> fishMount, float eatenDuration) {
    // If two mouths reach it in one frame, the first gets grownthPoint and the second notEaten,
    // with no second sound or effect.
    if (std::exchange(isDestroyed, true)) return FishController::notEaten;
    PlaySound(beEatenClip);
    ActiveItemEffect();
    Instantiate(Prefabs().GetEatBubbleEffectPrefab(), position());
    Start(DestroyAnimation(fishMount, eatenDuration));
    return grownthPoint;
}

void ItemController::DestroyItem(Ref<Collider> fishMount, float destroyDuration) {
    if (!std::exchange(isDestroyed, true)) Start(DestroyAnimation(fishMount, destroyDuration));
}

Routine ItemController::DestroyAnimation(Ref<Collider> fishMount, float duration) {
    AutoDestroyBubbleEffect();
    speed = 0;
    myBody->velocity = {0, 0};
    const Vec2 start = position();
    const float size = object().localScale().x;
    co_await Ramp(duration, [&](float t) {
        // The mouth is looked up at each step, so the item follows a moving fish; once the mouth
        // is gone it shrinks where it is.
        if (fishMount) SetPosition(Lerp(start, fishMount->bounds().center(), t));
        object().SetLocalScale(size * (1 - t));
    });
    object().Destroy();
}

void ItemController::BoundLimitDestroy() {
    AutoDestroyBubbleEffect();
    GameObjectController::BoundLimitDestroy();
}

void ItemController::AutoDestroyBubbleEffect() {
    if (object().childCount() == 0 || !object().Child(0).active()) return;
    if (const auto effect = object().Child(0).Get<AutoDestroyGameObject>()) effect->LetGo();
}

void PearlController::Describe(Schema<PearlController>& schema) {
    schema.Extends<ItemController>();
    ENGINE_FIELDS(schema, scorePoint);
}

void PearlController::ActiveItemEffect() {
    constexpr int requirementRow = 1;
    Stage().Eat(scorePoint, position());
    // A reference, so the count goes down in the stage data itself: with 3 pearls wanted, eating
    // one stores and reports 2, and at 0 it stays.
    int& wanted = Level().bossStageData.remainPearlNumber;
    if (Stage().stageMode == StageMode::BossStage && wanted > 0)
        Stage().UpdateBossStageRequirementNumber(requirementRow, --wanted);
}

void StarBubbleController::Describe(Schema<StarBubbleController>& schema) {
    schema.Extends<ItemController>();
    ENGINE_FIELDS(schema, scorePoint);
}

void StarBubbleController::ActiveItemEffect() {
    Stage().Eat(scorePoint, position());
    Stage().StarBubbleEated();
    Instantiate(Prefabs().GetBubbleSparkleEffectPrefab(), position());
}

void StarBubbleController::BeSucked(Ref<SuckAreaController> area) {
    suckArea = area;
    isSucked = true;
}

void StarBubbleController::OnFrame() {
    if (isSucked && !isDestroyed) {
        if (const auto mouth = suckArea ? suckArea->GetSuckAbilityPos(0) : nullptr) {
            // Both velocities are cleared so that the pull alone moves it: at speed 6 and a 0.02
            // second frame it goes 0.12 units, and it stops at the mouth.
            myBody->velocity = velocity = {0, 0};
            return SetPosition(
                MoveTowards(position(), mouth->position(), suckArea->GetSuckAbilitySpeed(0) * Time::delta()));
        }
        // Without a mouth it is let go and rises again from this frame on.
        isSucked = false;
        velocity = {0, 1};
    }
    ItemController::OnFrame();
}

void StarBubbleController::ChangeParameter() {
    SetParameter(TestingController::instance->testingData->GetBubbleParameter(BubbleName::StarBubble));
}

void StarBubbleController::SetParameter(const Parameters& newValue) { Assign(newValue, {&minSpeed, &maxSpeed}); }

}  // namespace Gulpa
