/*
 * Builds the set of spawners for a stage, relays orders to them and keeps the score of eaten fish.
 * The Add methods turn the rules of the level into FishGroupController objects under _Fishes,
 * listed in fishGroups; orders walk that list and, where they concern the fish themselves,
 * _SingleFishes and the oysters too. Eaten fish come in through CountEated, which feeds the
 * tallies and, on a boss stage, the remaining requirements, and a requirement that is met stops
 * its spawners.
 */
#include "gulpa/stage/FishGroupsManager.h"

#include "engine/content/Schema.h"
#include "gulpa/creatures/OysterController.h"
#include "gulpa/stage/FishController.h"
#include "gulpa/stage/FishGroupController.h"
#include "gulpa/stage/GameplayController.h"

namespace Gulpa {

using namespace engine;

void FishGroupsManager::Describe(Schema<FishGroupsManager>& schema) {
    ENGINE_FIELDS(schema, fishGroupPrefab, _Fishes, _SingleFishes, newFishDuration_Lv1, newFishDuration_OtherLv);
}

// The new spawner is listed at once but makes nothing until a StartCreate method is called on it.
// The reference is to the component, not to the slot in fishGroups, so it outlives growth of the
// vector.
FishGroupController& FishGroupsManager::AddGroup() {
    return *fishGroups.emplace_back(Instantiate(fishGroupPrefab, _Fishes).Get<FishGroupController>());
}

void FishGroupsManager::AddFishGroup(const std::shared_ptr<FishData>& rule) {
    AddGroup().StartCreateFish(rule, rule->fishLv < 2 ? newFishDuration_Lv1 : newFishDuration_OtherLv);
}

void FishGroupsManager::AddFishes(int currentLv) {
    // Levels count from 1, so level 1 reads entry 0.
    for (const auto& rule : Level().fishList.at(currentLv - 1)) {
        // The scaled cap goes into a copy. Writing it to the shared rule would change the level
        // data, and a second call would scale an already scaled number.
        const auto scaled = std::make_shared<FishData>(*rule);
        scaled->maxNumber = Stage().ScaledCount(rule->maxNumber);
        AddFishGroup(scaled);
    }
}

// A boss stage gets nothing here; its alert fish come from AddBossStageFish.
void FishGroupsManager::AddAlertFish(StageMode mode) {
    if (mode == StageMode::NormalStage) AddAlertFish(Level()._alertFishData, mode);
    if (mode == StageMode::BonusStage) AddAlertFish(Level().bonusStageData._alertFishData, mode);
}

void FishGroupsManager::AddAlertFish(const std::shared_ptr<AlertFishData>& rule, StageMode mode) {
    // A null rule, or one that names PlayableFish, adds no spawner.
    if (rule && rule->fishName != FishName::PlayableFish) AddGroup().StartCreateAlertFish(rule, mode);
}

void FishGroupsManager::AddBossFish(const std::shared_ptr<BossFishData>& rule) {
    if (rule && rule->fishName != FishName::PlayableFish) AddGroup().StartCreateBossFish(rule);
}

void FishGroupsManager::AddBonusStageFish() {
    for (const auto& rule : Level().bonusStageData.fishList) AddFishGroup(rule);
    AddAlertFish(StageMode::BonusStage);
}

void FishGroupsManager::AddBossStageFish() {
    for (const auto& rule : Level().bossStageData.fishList) AddFishGroup(rule);
    for (const auto& boss : Level().bossStageData.bossFishList) {
        // An entry without hit points is an ordinary alert fish that shares the boss list.
        if (boss->maxHp > 0) {
            AddBossFish(boss);
        } else {
            AddAlertFish(boss, StageMode::BossStage);
        }
    }
}

void FishGroupsManager::AddSingleFishToGroup(Ref<FishController> fish) {
    if (!fish) return;
    for (const auto& group : fishGroups) {
        // The first spawner that accepts the fish keeps it, so the order of fishGroups decides
        // between two that match.
        if (group->AddSingleFishToGroup(*fish)) return;
    }
    fish->object().SetParent(_SingleFishes);
}

void FishGroupsManager::Pause() {
    for (const auto& group : fishGroups) group->Pause();
}

void FishGroupsManager::Pause(const FishData& requirementFishData) {
    for (const auto& group : fishGroups) group->Pause(requirementFishData);
}

void FishGroupsManager::Stop() {
    for (const auto& group : fishGroups) group->Stop();
}

void FishGroupsManager::Stop(const FishData& requirementFishData) {
    for (const auto& group : fishGroups) group->Stop(requirementFishData);
}

void FishGroupsManager::Continue() {
    for (const auto& group : fishGroups) group->Continue();
}

void FishGroupsManager::ChangeFishSpeed(float fishSpeed) {
    for (const auto& group : fishGroups) group->ChangeFishSpeed(fishSpeed);
    for (const auto& fish : _SingleFishes->GetAllInChildren<FishController>()) fish->ChangeSpeed(fishSpeed, fishSpeed);
}

void FishGroupsManager::StunAllFish(float stunDuration) {
    for (const auto& group : fishGroups) group->StunAllFish(stunDuration);
    for (const auto& fish : _SingleFishes->GetAllInChildren<FishController>()) fish->BeStunned(stunDuration);
    for (const auto& oyster : oysterList) {
        // An oyster can be gone while its entry is still in the list.
        if (oyster) oyster->Stun(stunDuration);
    }
}

void FishGroupsManager::EmptyFishes(Ref<Object> currentCamera) {
    for (const auto& group : fishGroups) group->EmptyFishes(currentCamera);
    for (const auto& fish : _SingleFishes->GetAllInChildren<FishController>()) fish->LeftScreen(currentCamera);
    for (const auto& oyster : oysterList) {
        if (oyster) oyster->StopEating();
    }
    // Only the references are dropped. The spawners and their leaving fish stay under _Fishes
    // until DestroyFishGroup, but later orders no longer reach them.
    fishGroups.clear();
    oysterList.clear();
}

void FishGroupsManager::DestroyFishGroup() {
    _Fishes->DestroyChildren();
    _SingleFishes->DestroyChildren();
    fishGroups.clear();
}

void FishGroupsManager::SetupBonusStageFishCountList() {
    bonusTally_ = {};
    for (const auto& rule : Level().bonusStageData.fishList) {
        // Skipped kinds take no index, so the rows stay dense: a normal fish, a jellyfish and
        // another normal fish give rows 0 and 1.
        if (rule->fishName == FishName::JellyFish || rule->fishName == FishName::PoisonFish) continue;
        // Adding 0 lists the fish without counting it, which fixes its row before anything is
        // eaten. Two rules of the same kind and colour share a row.
        bonusTally_.Add(rule->fishName, rule->fishColor, 0);
    }
}

void FishGroupsManager::CountEated(FishName fishName, int fishColor) {
    if (fishName == FishName::PoisonFish) return;
    if (Stage().stageMode == StageMode::BonusStage) {
        // The lookup comes first because Add would list an unknown fish as a new row.
        if (const auto index = bonusTally_.IndexOf(fishName, fishColor)) {
            Stage().UpdateBonusStageFishCounts(*index, bonusTally_.Add(fishName, fishColor, 1));
        }
    } else if (Stage().stageMode == StageMode::BossStage) {
        CountRequiredFish(fishName, fishColor);
        // On a boss stage whose boss has hit points, eaten fish count towards the requirements
        // only, not towards the level tally.
        if (Level().bossStageData.bossFishMaxHp > 0) return;
    }
    levelTally_.Add(fishName, fishColor, 1);
}

void FishGroupsManager::CountRequiredFish(FishName fishName, int fishColor) {
    constexpr int firstFishRow = 2;
    // A reference, not a copy: the countdown below is kept in the level data itself.
    BossStageData& boss = Level().bossStageData;
    const auto required = std::ranges::find_if(boss.requirementFishList, [&](const auto& rule) {
        return rule->fishName == fishName && rule->fishColor == fishColor;
    });
    if (required == boss.requirementFishList.end()) return;
    const int index = static_cast<int>(required - boss.requirementFishList.begin());
    // The two lists run in parallel, so the position of a requirement also finds its remaining
    // number. Requirement 0 is shown in row 2.
    int& remaining = boss.remainFishNumberList.at(index);
    // A met requirement stays at 0 and sends no further updates.
    if (remaining < 1) return;
    Stage().UpdateBossStageRequirementNumber(firstFishRow + index, --remaining);
    // Going from 1 to 0 closes the spawners of this fish for good, while other kinds keep coming.
    if (remaining == 0) Stop(**required);
}

}  // namespace Gulpa
