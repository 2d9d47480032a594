#pragma once

#include <array>
#include <string>

#include "data/gulpa/StageData.h"

namespace Gulpa {

/// The content of one level, read from its XML resource or made in the level editor.
struct LevelData {
    static constexpr std::string_view typeName = "Gulpa.LevelData";
    static constexpr int currentDataVer = 13;
    static constexpr int growthLevels = 4;
    static constexpr int defaultMaxPoint = 20;

    template <class T>
    using ByGrowthLevel = std::array<T, growthLevels>;

    ByGrowthLevel<FishDataList> fishList;
    std::vector<BubbleName> bubbles;  ///< Only in stored records.
    std::vector<BubbleData> bubbleList;
    std::vector<BombData> bombList;
    PlayableFishName playableFishName = PlayableFishName::AngleFish;
    int maxLv = 3;
    ByGrowthLevel<int> lvMaxPoint{defaultMaxPoint, defaultMaxPoint, defaultMaxPoint, defaultMaxPoint};
    int backgroundIndex = 0;
    /// The icons of the growth bar.
    ByGrowthLevel<FishName> menuFishes{FishName::BrineShrimp, FishName::BrineShrimp, FishName::BrineShrimp,
                                       FishName::BrineShrimp};
    ByGrowthLevel<int> menuFishColor{};
    OysterData oysterData;
    std::shared_ptr<FishData> alertFishData;  ///< Only in stored records.
    std::shared_ptr<AlertFishData> _alertFishData = std::make_shared<AlertFishData>();
    BonusStageData bonusStageData;
    BossStageData bossStageData;
    float bgSize = -1;  ///< The background's scale; 0 or less is automatic.
    int dataVer = currentDataVer;

    LevelData() = default;
    /// Reads that level. Throws an error that names the resource when it does not fit.
    explicit LevelData(int level) { LoadNewGameModeLevelData(level); }

    void LoadNewGameModeLevelData(int level);
    /// Reads a level from its text; `source` names it in errors.
    static LevelData Parse(std::string_view xml, const std::string& source);
    static std::string ResourcePath(int level);

    /// Turns negative limits into the stage's edges.
    static void CheckFishLimitValue(FishData& fish);
    /// Recolours the level when the temporary art set is in use.
    void ReplaceFishTempColor();
    static void SetTempColor(FishData& fish);
    /// Brings a stored record up to the current layout.
    void ModifyDataChanges();

    void Describe(platform::Archive& archive);
};

}  // namespace Gulpa
