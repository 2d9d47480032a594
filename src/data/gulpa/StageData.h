#pragma once

#include <memory>
#include <vector>

#include "data/gulpa/Enums.h"
#include "platform/records/Record.h"

// The rules that a level is made of. Areas are fractions of the stage, from its left and bottom edges.
namespace Gulpa {

/// The rule for one kind of fish that a spawner keeps in the water.
struct FishData {
    static constexpr std::string_view typeName = "Gulpa.FishData";

    FishName fishName = FishName::BrineShrimp;
    int fishLv = 1;
    int growthPoint = 1;
    int maxNumber = 5;        ///< Most fish alive at once, or most in one school.
    int minNumber = 0;        ///< Fewest in one school.
    int maxSchoolNumber = 0;  ///< 0 or less spawns single fish.
    int fishColor = 0;
    SwimType swimType = SwimType::Random;
    float limitX_Min = 0;
    float limitX_Max = 1;
    float limitY_Min = 0;
    float limitY_Max = 1;

    FishData() = default;
    explicit FishData(int schools) : maxNumber(8), minNumber(5), maxSchoolNumber(schools) {}
    virtual ~FishData() = default;

    void Describe(platform::Archive& archive);
};

using FishDataList = std::vector<std::shared_ptr<FishData>>;

/// The rule for a predator that crosses the stage after a warning. By default there is none.
struct AlertFishData : FishData {
    static constexpr std::string_view typeName = "Gulpa.AlertFishData";

    float minYLimit = 0;  ///< Only in stored records.
    float maxYLimit = 0;  ///< Only in stored records.
    // Seconds between appearances; 0 or less leaves it to the spawner.
    float appearDuration_Min = -1;
    float appearDuration_Max = -1;

    AlertFishData();
    /// Uses the stage's whole height. The count is ignored, as an alert fish never forms schools.
    explicit AlertFishData(int schools);

    void Describe(platform::Archive& archive);
};

/// The rule for one boss fish, which shares this record and keeps its health in it.
struct BossFishData : AlertFishData {
    static constexpr std::string_view typeName = "Gulpa.BossFishData";

    float angryDuration = 10;  ///< Seconds, as are the damages to the anger and poison bars.
    float pufferFishDamage_AngryBar = 7;
    float bombDamage_AngryBar = 2;
    float chaseSpeed_AngryMode = 5;
    float poisonedDuration = 3;
    float bittenDamage_PoisonBar = 1;
    int angryMaxLv = 3;
    int maxHp = 100;  ///< 0 or less makes it an alert fish.
    int pufferFishDamage_Hp = 10;
    int bombDamage_Hp = 10;
    int bittenDamage_Hp = 10;
    int poisonMaxNumber = 3;
    int remainHP = 0;

    BossFishData() = default;
    /// Copies the rule, but not the live health.
    BossFishData(const BossFishData& other);
    BossFishData& operator=(const BossFishData&) = default;

    void Describe(platform::Archive& archive);
};

/// The rule for one group of sea mines.
struct BombData {
    static constexpr std::string_view typeName = "Gulpa.BombData";

    int bombLv = 1;
    int minNumber = 5;
    int maxNumber = 8;
    float minAppearDuration = 5;  ///< Seconds.
    float maxAppearDuration = 8;
    float minX = 0.1f;
    float maxX = 0.9f;
    float minY = 0.2f;
    float maxY = 0.3f;

    void Describe(platform::Archive& archive);
};

/// The rule for one kind of rising bubble.
struct BubbleData {
    static constexpr std::string_view typeName = "Gulpa.BubbleData";

    BubbleName bubbleName = BubbleName::StarBubble;
    float minAppearDuration = 3;  ///< Seconds.
    float maxAppearDuration = 5;

    void Describe(platform::Archive& archive);
};

/// The oysters of one stage.
struct OysterData {
    static constexpr std::string_view typeName = "Gulpa.OysterData";
    static constexpr int defaultPlaces = 4;

    std::vector<bool> oysterPos = std::vector<bool>(defaultPlaces);  ///< Which of the background's places are taken.
    std::vector<float> itemAppearRate{0.7f, 0.1f, 0.1f, 0.1f, 0};    ///< Every stage uses the normal stage's.
    // Seconds; 0 or less keeps the oyster's own.
    float openDuration_Min = 5;
    float openDuration_Max = 5;
    float closeDuration_Min = 5;
    float closeDuration_Max = 5;

    void Describe(platform::Archive& archive);
};

/// A level's timed bonus stage.
struct BonusStageData {
    static constexpr std::string_view typeName = "Gulpa.BonusStageData";

    int levelIndex = -1;  ///< The growth level that starts it; 0 or less when the level has none.
    int timeLimit = 40;   ///< Seconds.
    int backgroundIndex = 0;
    FishDataList fishList;
    std::vector<BubbleName> bubbles;  ///< Only in stored records.
    std::vector<BubbleData> bubbleList;
    std::vector<BombData> bombList;
    OysterData oysterData;
    std::shared_ptr<FishData> alertFishData;  ///< Only in stored records.
    std::shared_ptr<AlertFishData> _alertFishData = std::make_shared<AlertFishData>();

    void Describe(platform::Archive& archive);
};

/// A level's boss stage, with the live counters that decide when it is won.
struct BossStageData {
    static constexpr std::string_view typeName = "Gulpa.BossStageData";

    bool bossStageAvailable = false;
    int backgroundIndex = 0;
    FishDataList fishList;
    std::vector<BubbleData> bubbleList;
    std::vector<BombData> bombList;
    OysterData oysterData;
    std::shared_ptr<AlertFishData> _alertFishData;  ///< Never set.
    FishName menuFish_Boss = FishName::Barracuda;
    std::vector<std::shared_ptr<BossFishData>> bossFishList;
    FishDataList requirementFishList;  ///< Only kind and colour matter.
    std::vector<int> requirementFishNumberList;
    int requirementPearlNumber = 0;
    int requirementStarBubbleNumber = 0;
    int remainPearlNumber = 0;
    int remainStarBubbleNumber = 0;
    int bossFishMaxHp = 0;
    int bossFishRemainHp = 0;
    std::vector<int> remainFishNumberList;

    void ResetRequirementList();
    void SetRequirementPearlNumber(int value) { requirementPearlNumber = value; }
    int GetRequirementPearlNumber() const { return requirementPearlNumber; }
    void SetRequirementStarBubbleNumber(int value) { requirementStarBubbleNumber = value; }
    int GetRequirementStarBubbleNumber() const { return requirementStarBubbleNumber; }
    void AddRequirementFishNumber(int value) { requirementFishNumberList.push_back(value); }
    void SetRequirementFishNumber(int index, int value) { requirementFishNumberList.at(index) = value; }
    int GetRequirementFishNumber(int index) const { return requirementFishNumberList.at(index); }

    void SetBossFishMaxHp();
    void UpdateBossFishRemainHp();
    /// Fills the live counters and the bosses' health for a new play.
    void ResetBossStageClearCondition();
    bool IsBossStageRequirementCleared() const;
    bool IsBossStageCleared() const;

    void Describe(platform::Archive& archive);
};

}  // namespace Gulpa
