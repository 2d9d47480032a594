/*
 * Releases rising bubbles and counts the star bubbles eaten. AddBubbles makes one spawner for each
 * rule of the stage, and each spawner runs its own endless timer. Pausing only closes a gate in
 * front of the creation, so the timers go on and missed bubbles are not made up for.
 */
#include "gulpa/creatures/BubbleGroupsManager.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "gulpa/creatures/ItemController.h"
#include "gulpa/creatures/StageRules.h"
#include "gulpa/stage/GameplayController.h"
#include "gulpa/stage/PrefabManager.h"

namespace Gulpa {

using namespace engine;

void BubbleGroupController::StartCreateBubble(const BubbleData& bubbleData) {
    bubblePrefab_ = Prefabs().GetBubblePrefab(bubbleData.bubbleName);
    Start(AutoCreateBubble(bubbleData));
}

// The rule is taken by value because the routine runs on long after the caller's loop variable is
// gone.
Routine BubbleGroupController::AutoCreateBubble(BubbleData bubbleData) {
    // A random first wait from 0 keeps the groups from starting together.
    co_await Seconds(Random::Float(0, bubbleData.maxAppearDuration));
    while (true) {
        CreateNewBubble();
        co_await Seconds(Random::Float(bubbleData.minAppearDuration, bubbleData.maxAppearDuration));
    }
}

void BubbleGroupController::CreateNewBubble() {
    // Created far outside the stage and handed to StartMoveUp at once. Unlike the mines, bubbles
    // have no limit on their number here.
    if (canCreateBubble) Instantiate(bubblePrefab_, {endless, endless}, object()).Get<ItemController>()->StartMoveUp();
}

void BubbleGroupsManager::Describe(Schema<BubbleGroupsManager>& schema) {
    ENGINE_FIELDS(schema, _Bubble, bubbleGroupPrefab);
}

void BubbleGroupsManager::AddBubbles() {
    for (const BubbleData& rule : RulesFor(Stage().stageMode, [](const auto& stage) { return stage.bubbleList; })) {
        bubbleGroups.push_back(Instantiate(bubbleGroupPrefab, {0, 0}, _Bubble).Get<BubbleGroupController>());
        bubbleGroups.back()->StartCreateBubble(rule);
    }
}

void BubbleGroupsManager::Pause() {
    for (const auto& group : bubbleGroups) group->Pause();
}

void BubbleGroupsManager::Continue() {
    for (const auto& group : bubbleGroups) group->Continue();
}

void BubbleGroupsManager::DestroyBubbleGroup() {
    _Bubble->DestroyChildren();
    // Dropped with the objects, so that no later Pause or Continue reaches them.
    bubbleGroups.clear();
}

void BubbleGroupsManager::CountStarBubbleEated() {
    constexpr int requirementRow = 0;
    ++starBubbleCount;
    int& wanted = Level().bossStageData.remainStarBubbleNumber;
    // The total above counts in every mode, but the requirement only in a boss stage. It stops at
    // 0: from 1 it is shown as 0, and further bubbles leave it there.
    if (Stage().stageMode == StageMode::BossStage && wanted > 0)
        Stage().UpdateBossStageRequirementNumber(requirementRow, --wanted);
}

}  // namespace Gulpa
