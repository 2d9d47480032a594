/*
 * Fills parts of the stage with mines. AddBombs creates one spawner for each rule of the stage;
 * the spawner wakes at random intervals and, if it has room, asks the manager for a resting place
 * and drops a mine there. The manager checks the mines of all the groups, so areas that overlap do
 * not put two mines on one spot.
 */
#include "gulpa/creatures/BombGroupsManager.h"

#include "data/testing/TestingController.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "gulpa/creatures/BombController.h"
#include "gulpa/creatures/StageRules.h"
#include "gulpa/stage/GameplayController.h"
#include "gulpa/stage/PrefabManager.h"

namespace Gulpa {

using namespace engine;

void BombGroupController::StartCreateBomb(const BombData& bombData, BombGroupsManager& bombGroupsManager) {
    bombData_ = bombData;
    manager_ = bombGroupsManager;
    maxNumber = Random::Int(bombData.minNumber, bombData.maxNumber);
    bombPrefab_ = Prefabs().GetBombPrefab(bombData.bombLv);
    SetBound();
    // The first wait may be as short as 0, while later ones keep to the rule's minimum.
    Start(AutoCreateBomb(Random::Float(0, bombData.maxAppearDuration)));
}

void BombGroupController::SetBound() {
    // The radius is needed before any mine exists, so it comes from the prefab, with the testing
    // scale in place of the prefab's own when there is one.
    float scale = bombPrefab_->localScale().x;
    if (const auto testing = TestingController::instance)
        Assign(testing->testingData->GetBombParameter(bombData_.bombLv), {&scale});
    bombRadius = bombPrefab_->Get<CircleCollider>()->radius * scale;

    const Bounds sea{{Stage().bg_minX, Stage().bg_minY}, {Stage().bg_maxX, Stage().bg_maxY}};
    // The rule gives its area as fractions of the stage: with a sea from -20 to 20, a minX of 0.25
    // becomes -20 + 40 * 0.25 = -10.
    area_ = {sea.min + sea.size() * Vec2(bombData_.minX, bombData_.minY),
             sea.min + sea.size() * Vec2(bombData_.maxX, bombData_.maxY)};
}

Routine BombGroupController::AutoCreateBomb(float newBombDuration) {
    while (true) {
        co_await Seconds(newBombDuration);
        CreateNewBomb();
        newBombDuration = Random::Float(bombData_.minAppearDuration, bombData_.maxAppearDuration);
    }
}

void BombGroupController::CreateNewBomb() {
    // The limit is on living children, so a mine that goes off makes room for another. A turn that
    // falls in a pause or at the limit is skipped, and the timer runs on.
    if (!canCreateBomb || object().childCount() >= maxNumber) return;
    if (const auto place = manager_->GetBombTargetPos(area_, bombRadius)) {
        // Created far outside the stage; Init then puts it above its resting place.
        Instantiate(bombPrefab_, {endless, endless}, object()).Get<BombController>()->Init(*place);
    }
}

void BombGroupsManager::Describe(Schema<BombGroupsManager>& schema) { ENGINE_FIELDS(schema, _Bomb, bombGroupPrefab); }

void BombGroupsManager::AddBombs() {
    // Each rule is taken by value, so scaling its maximum leaves the stage's data as it was.
    for (BombData rule : RulesFor(Stage().stageMode, [](const auto& stage) { return stage.bombList; })) {
        rule.maxNumber = Stage().ScaledCount(rule.maxNumber);
        bombGroups.push_back(Instantiate(bombGroupPrefab, {0, 0}, _Bomb).Get<BombGroupController>());
        bombGroups.back()->StartCreateBomb(rule, *this);
    }
}

void BombGroupsManager::Pause() {
    for (const auto& group : bombGroups) group->Pause();
}

void BombGroupsManager::Continue() {
    for (const auto& group : bombGroups) group->Continue();
}

void BombGroupsManager::DestroyBombGroup() {
    _Bomb->DestroyChildren();
    // The references go together with the objects, so that Pause and Continue do not reach
    // destroyed groups.
    bombGroups.clear();
}

std::optional<Vec2> BombGroupsManager::GetBombTargetPos(const Bounds& area, float bombRadius) const {
    constexpr int attempts = 3;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        Vec2 place{Random::Float(area.min.x, area.max.x), Random::Float(area.min.y, area.max.y)};
        if (CheckTargetPos(area.max.y, bombRadius, place)) return place;
    }
    return std::nullopt;
}

bool BombGroupsManager::CheckTargetPos(float maxY, float bombRadius, Vec2& result) const {
    constexpr float roomToBob = 0.2F;
    for (const auto& group : bombGroups) {
        // Both radii count on each axis, plus 0.2 in height for the bobbing. Two radii of 0.5 give
        // 1.0 across and 1.2 up.
        const Vec2 clearance = Vec2(0, roomToBob) + group->bombRadius + bombRadius;
        for (const auto& mine : group->object().GetAllInChildren<BombController>()) {
            // The target is compared, not the position, because a mine that is still sinking has
            // already claimed its place.
            const Vec2 taken = mine->GetTargetPos();
            if (std::abs(result.x - taken.x) >= clearance.x || std::abs(result.y - taken.y) >= clearance.y) continue;
            const float lowest = std::max(taken.y, result.y) + clearance.y;
            if (lowest > maxY) return false;
            // With a clearance of 1.2, a mine at 2 and a point at 1.5, the lowest free height is
            // 3.2; for a maxY of 5 the new height is drawn from 3.2 to 5.
            result.y = Random::Float(lowest, maxY);
            // The new height may meet a mine that was already passed, so the check starts over.
            // Each lift is at least one clearance, so it ends at a free place or above maxY.
            return CheckTargetPos(maxY, bombRadius, result);
        }
    }
    return true;
}

}  // namespace Gulpa
