/*
 * Decides when a boss stage is won and lists the stored fields of the stage records.
 * ResetBossStageClearCondition copies the requirements into the live counters and refills the
 * bosses' health. After a boss's remainHP changes, UpdateBossFishRemainHp must run before
 * IsBossStageCleared, which reads the stored sum. A new stage's counters are all 0, so it counts
 * as won if it is checked before that reset.
 */
#include "data/gulpa/StageData.h"

#include <algorithm>

#include "platform/records/Archive.h"

namespace Gulpa {

using platform::Archive;

namespace {

// PlayableFish marks an entry with no boss in it, the state in which the default constructor
// leaves it.
bool IsReal(const BossFishData& boss) { return boss.fishName != FishName::PlayableFish; }

}  // namespace

// Delegates for the shared settings, then trims the height to 0.1 to 0.9; the constructor with a
// count keeps 0 to 1.
AlertFishData::AlertFishData() : AlertFishData(0) {
    limitY_Min = 0.1F;
    limitY_Max = 0.9F;
}

AlertFishData::AlertFishData(int /*schools*/) {
    constexpr int aboveEveryPlayer = 5;
    fishName = FishName::PlayableFish;
    fishLv = aboveEveryPlayer;
    growthPoint = 0;
    maxNumber = 1;
    swimType = SwimType::Alert;
}

BossFishData::BossFishData(const BossFishData& other) : AlertFishData(other) {
    *this = other;
    // Must follow the assignment, which copies remainHP too. Plain assignment between two records
    // therefore carries the health over.
    remainHP = 0;
}

void BossStageData::ResetRequirementList() {
    requirementFishList.clear();
    requirementFishNumberList.clear();
    requirementPearlNumber = 0;
    requirementStarBubbleNumber = 0;
}

void BossStageData::SetBossFishMaxHp() {
    bossFishMaxHp = 0;
    for (const auto& boss : bossFishList) {
        // Bosses with maxHp 100, 0 and 50 give a total of 150.
        if (IsReal(*boss) && boss->maxHp > 0) bossFishMaxHp += boss->maxHp;
    }
}

void BossStageData::UpdateBossFishRemainHp() {
    bossFishRemainHp = 0;
    for (const auto& boss : bossFishList) {
        if (IsReal(*boss)) bossFishRemainHp += boss->remainHP;
    }
}

void BossStageData::ResetBossStageClearCondition() {
    remainPearlNumber = requirementPearlNumber;
    remainStarBubbleNumber = requirementStarBubbleNumber;
    remainFishNumberList = requirementFishNumberList;
    for (const auto& boss : bossFishList) {
        if (IsReal(*boss)) boss->remainHP = boss->maxHp;
    }
    // Comes after the loop, since it sums the remainHP values just filled.
    UpdateBossFishRemainHp();
}

bool BossStageData::IsBossStageRequirementCleared() const {
    // Overshooting a goal still counts, and an empty list passes, so a stage without requirements
    // meets them at once.
    return remainPearlNumber <= 0 && remainStarBubbleNumber <= 0 &&
           std::ranges::all_of(remainFishNumberList, [](int left) { return left <= 0; });
}

bool BossStageData::IsBossStageCleared() const {
    // A total of 0 means there is no boss to beat. With 150 in total and 0 left, one missing pearl
    // still holds the win back.
    return (bossFishMaxHp <= 0 || bossFishRemainHp <= 0) && IsBossStageRequirementCleared();
}

void FishData::Describe(Archive& archive) {
    PLATFORM_FIELDS(archive, fishName, fishLv, growthPoint, maxNumber, minNumber, maxSchoolNumber, fishColor, swimType,
                    limitX_Min, limitX_Max, limitY_Min, limitY_Max);
}

void AlertFishData::Describe(Archive& archive) {
    // Describe is not virtual, so each derived record calls its base by name to have the inherited
    // fields listed.
    FishData::Describe(archive);
    PLATFORM_FIELDS(archive, minYLimit, maxYLimit, appearDuration_Min, appearDuration_Max);
}

void BossFishData::Describe(Archive& archive) {
    AlertFishData::Describe(archive);
    PLATFORM_FIELDS(archive, angryDuration, pufferFishDamage_AngryBar, bombDamage_AngryBar, chaseSpeed_AngryMode,
                    poisonedDuration, bittenDamage_PoisonBar, angryMaxLv, maxHp, pufferFishDamage_Hp, bombDamage_Hp,
                    bittenDamage_Hp, poisonMaxNumber, remainHP);
}

void BombData::Describe(Archive& archive) {
    PLATFORM_FIELDS(archive, bombLv, minNumber, maxNumber, minAppearDuration, maxAppearDuration, minX, maxX, minY,
                    maxY);
}

void BubbleData::Describe(Archive& archive) {
    PLATFORM_FIELDS(archive, bubbleName, minAppearDuration, maxAppearDuration);
}

void OysterData::Describe(Archive& archive) {
    PLATFORM_FIELDS(archive, oysterPos, itemAppearRate, openDuration_Min, openDuration_Max, closeDuration_Min,
                    closeDuration_Max);
}

void BonusStageData::Describe(Archive& archive) {
    PLATFORM_FIELDS(archive, levelIndex, timeLimit, backgroundIndex, fishList, bubbles, bubbleList, bombList,
                    oysterData, alertFishData, _alertFishData);
}

void BossStageData::Describe(Archive& archive) {
    PLATFORM_FIELDS(archive, bossStageAvailable, backgroundIndex, fishList, bubbleList, bombList, oysterData,
                    _alertFishData, menuFish_Boss, bossFishList, requirementFishList, requirementFishNumberList,
                    requirementPearlNumber, requirementStarBubbleNumber, remainPearlNumber, remainStarBubbleNumber,
                    bossFishMaxHp, bossFishRemainHp, remainFishNumberList);
}

}  // namespace Gulpa
