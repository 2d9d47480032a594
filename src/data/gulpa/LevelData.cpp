/*
 * Brings level records of an older layout up to the present one and recolours fish for the
 * temporary art set. ModifyDataChanges first drops or fills unusable entries, then runs each step
 * whose version lies above the record's, lowest first. Both jobs reach the swimming fish of the
 * three stages through FishLists, whose pointers lead into the level itself, so edits land in
 * place.
 */
#include "data/gulpa/LevelData.h"

#include "data/Repair.h"
#include "data/gulpa/GameManager.h"
#include "platform/records/Archive.h"

namespace Gulpa {
namespace {

// No result is itself an input for the same kind, so a second pass changes nothing: a BrineShrimp
// goes from -50 to -150 and stays there.
int TempColor(FishName kind, int color) {
    if (kind == FishName::BrineShrimp && color == -50) return -150;
    if (kind == FishName::BrineShrimp && color == 110) return -90;
    if (kind == FishName::SurgeonFish && color == -40) return 100;
    return color;
}

/// The lists of the fish that swim about in any of the three stages.
std::vector<FishDataList*> FishLists(LevelData& level) {
    std::vector<FishDataList*> lists{&level.bonusStageData.fishList, &level.bossStageData.fishList};
    for (FishDataList& list : level.fishList) lists.push_back(&list);
    return lists;
}

void FillGaps(LevelData& level) {
    BossStageData& boss = level.bossStageData;
    const auto isUnusable = [](const auto& rule) { return !rule || !IsKnown(rule->fishName); };
    for (FishDataList* list : FishLists(level)) std::erase_if(*list, isUnusable);
    std::erase_if(boss.bossFishList, isUnusable);
    // An empty requirement is replaced, not erased, because its index ties it to its count in
    // requirementFishNumberList.
    for (auto& required : boss.requirementFishList) MakeIfAbsent(required);
    // A short count list gains zeros, which ask for nothing, and a long one loses its tail.
    boss.requirementFishNumberList.resize(boss.requirementFishList.size());
    MakeIfAbsent(level._alertFishData);
    MakeIfAbsent(level.bonusStageData._alertFishData);
    // UpgradeGrowthLevels indexes arrays of four from maxLv on, so it needs this range.
    Limit(level.maxLv, 1, LevelData::growthLevels);
}

void UpgradeGrowthLevels(LevelData& level) {
    for (int i = level.maxLv; i < LevelData::growthLevels; ++i) {
        level.fishList[i].clear();
        level.lvMaxPoint[i] = LevelData::defaultMaxPoint;
    }
    level.menuFishes.fill(FishName::BrineShrimp);
}

void ResetDurations(OysterData& oysters) {
    // The right side is built in full before the assignment, so it still reads the old places and
    // rates; the four durations, being unnamed, fall back to 5.
    oysters = {.oysterPos = oysters.oysterPos, .itemAppearRate = oysters.itemAppearRate};
}

void WidenOysterPlaces(LevelData& level) {
    for (OysterData* oysters : {&level.oysterData, &level.bonusStageData.oysterData, &level.bossStageData.oysterData}) {
        oysters->oysterPos.resize(std::max<std::size_t>(oysters->oysterPos.size(), OysterData::defaultPlaces));
    }
}

void OpenFishLimits(LevelData& level) {
    for (FishDataList* list : FishLists(level)) {
        for (const auto& fish : *list) {
            fish->limitX_Min = fish->limitY_Min = 0;
            fish->limitX_Max = fish->limitY_Max = 1;
        }
    }
    // The braces copy the pointers, not the fish, so the edits reach the level's own alert rules.
    for (const auto& alert : {level._alertFishData, level.bonusStageData._alertFishData}) {
        alert->limitY_Min = 0;
        alert->limitY_Max = 1;
    }
}

}  // namespace

// Minimum and maximum are handled apart: -1 and -1 give 0 to 1, while 0.2 and -1 give 0.2 to 1.
void LevelData::CheckFishLimitValue(FishData& fish) {
    if (fish.limitX_Min < 0) fish.limitX_Min = 0;
    if (fish.limitX_Max < 0) fish.limitX_Max = 1;
    if (fish.limitY_Min < 0) fish.limitY_Min = 0;
    if (fish.limitY_Max < 0) fish.limitY_Max = 1;
}

void LevelData::ReplaceFishTempColor() {
    if (!GameManager::IsTempAsset()) return;
    auto lists = FishLists(*this);
    lists.push_back(&bossStageData.requirementFishList);
    for (FishDataList* list : lists) {
        for (const auto& fish : *list) SetTempColor(*fish);
    }
    for (int i = 0; i < growthLevels; ++i) menuFishColor[i] = TempColor(menuFishes[i], menuFishColor[i]);
}

void LevelData::SetTempColor(FishData& fish) { fish.fishColor = TempColor(fish.fishName, fish.fishColor); }

void LevelData::ModifyDataChanges() {
    FillGaps(*this);
    // The steps add up, so their order matters: a record at version 9 runs those for 10, 11 and
    // 13, one after another.
    if (dataVer < 1) UpgradeGrowthLevels(*this);
    if (dataVer < 2) menuFishColor = {};
    if (dataVer < 3) oysterData = {};
    if (dataVer < 4) bonusStageData = {};
    if (dataVer < 6) {
        oysterData.itemAppearRate.resize(OysterData().itemAppearRate.size());
        bubbleList.clear();
        bonusStageData.bubbleList.clear();
    }
    if (dataVer < 7) {
        ResetDurations(oysterData);
        ResetDurations(bonusStageData.oysterData);
    }
    if (dataVer < 8) {
        _alertFishData = std::make_shared<AlertFishData>();
        bonusStageData._alertFishData = std::make_shared<AlertFishData>();
        bossStageData = {};
    }
    if (dataVer < 9) WidenOysterPlaces(*this);
    if (dataVer < 10) {
        bombList = bonusStageData.bombList = bossStageData.bombList = {};
        bgSize = -1;
    }
    if (dataVer < 11) OpenFishLimits(*this);
    if (dataVer < 13) {
        bossStageData.bossFishList.clear();
        // With the list now empty the total becomes 0, so winning rests on the requirements alone.
        bossStageData.SetBossFishMaxHp();
    }
    AtLeast(dataVer, currentDataVer);
}

void LevelData::Describe(platform::Archive& archive) {
    PLATFORM_FIELDS(archive, fishList, bubbles, bubbleList, bombList, playableFishName, maxLv, lvMaxPoint,
                    backgroundIndex, menuFishes, menuFishColor, oysterData, alertFishData, _alertFishData,
                    bonusStageData, bossStageData, bgSize, dataVer);
}

}  // namespace Gulpa
