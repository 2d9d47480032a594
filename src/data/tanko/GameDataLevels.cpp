// Tanks, levels and their content.
#include "data/Xml.h"
#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "data/testing/TestingController.h"

namespace Tanko {
namespace {

constexpr int tankLevels = GameData::maxLevel - 1;  // The last level of a tank is its bonus round.
// The running number of Adventure's level 4-7: four tanks of six levels come before it, so 4 * 6 +
// 1 = 25, and 5-1 follows as 26.
constexpr int finalBossIndex = GameData::finalBossTank * GameData::maxLevel + 1;

/// A mode's fields in the player's progress.
struct Progress {
    // References, so an assignment writes straight into the live save record. Don't keep a
    // Progress across a UseBundle call, which can replace that record.
    int& tank;
    int& level;
    int& unlockedTank;
};

// Needs a loaded playerData. Every mode other than Adventure and Random gets the Collect fields.
Progress ProgressIn(GamePlayMode mode) {
    PlayerData& data = *GameData::playerData;
    if (mode == GamePlayMode::Adventure) return {data.currentTank, data.currentLevel, data.unlockedTank};
    if (mode == GamePlayMode::Random) {
        return {data.currentTank_RandomMode, data.currentLevel_RandomMode, data.unlockedTank_RandomMode};
    }
    return {data.currentTank_CollectMode, data.currentLevel_CollectMode, data.unlockedTank_CollectMode};
}

// Lays the parameter editor's values over a level that has just been built. The boss level is
// tested first because it is an Adventure level too and would otherwise take the egg branch. A
// negative boss reward or an empty row means no override, and Random levels have none.
void ApplyOverrides(LevelData& data, const Testing::TestingData& store) {
    const GamePlayMode mode = GameManager::gameplayMode;
    const int tank = GameManager::currentTank;
    const int level = GameManager::currentLevel;
    if (GameData::IsBossLevel(mode, tank, level)) {
        if (store.GetParameter_FinalBossLevel() >= 0) data.adsRewardMoney = store.GetParameter_FinalBossLevel();
    } else if (mode == GamePlayMode::Adventure) {
        const auto eggAndReward = store.GetParameter(tank, level);
        if (eggAndReward.empty()) return;
        data.shopItem_prices[GameData::eggSlot] = eggAndReward[0];
        data.adsRewardMoney = eggAndReward[1];
    } else if (mode == GamePlayMode::Collect) {
        const auto goal = store.GetParameter_CollectModeItemQuanlity(tank, level);
        if (goal.size() < 2) return;
        // goal[1] holds the quantities, matched by position. Zero or less keeps the level's own
        // number: {5, 0} over {3, 4} gives {5, 4}. Surplus entries are ignored, so the list never
        // grows beyond the level's kinds.
        for (std::size_t i = 0; i < goal[1].size() && i < data.collectQuanlity.size(); ++i) {
            if (goal[1][i] > 0) data.collectQuanlity[i] = goal[1][i];
        }
    }
}

// Tanks count from 1 but the file's entries from 0. In an entry, the first child is the round's
// time and the second its reward.
XmlElement CurrentBonusRound() {
    const std::string path = "_Tanko/Levels/" + std::string(engine::NameOf(GameManager::gameplayMode)) + "/BonusRound";
    return XmlElement::Load(path, "bonus_round")[GameManager::currentTank - 1];
}

}  // namespace

void GameData::LoadLevelData() {
    levelData = std::make_shared<LevelData>(GameManager::currentTank, GameManager::currentLevel);
    if (IsBossLevel(GameManager::gameplayMode, GameManager::currentTank, GameManager::currentLevel)) {
        // Leaves an engaged but empty list, which drops any earlier choice of pets and still
        // differs from having no list at all.
        selectedPets.emplace();
    }
    // Comes last, so that the editor's values win over those the level was built with.
    if (TestingController::instance) ApplyOverrides(*levelData, *TestingController::instance->testingData);
}

void GameData::ResetLevelUnlockCondition() {
    levelData->ResetUnlockCondition(GameManager::currentTank, GameManager::currentLevel);
}

float GameData::GetBonusRoundTime() { return CurrentBonusRound()[0].Content().Float(); }

int GameData::GetBonusRoundTankReward() { return CurrentBonusRound()[1].Content().Int(); }

std::vector<DialogLine> GameData::GetFinalBossDialogLines() {
    std::string path = "_Tanko/Levels/Adventure/FinalBoss_Dialog";
    // Follows the art set as LoadScene last fixed it, not the stored setting, so the text matches
    // the scene on screen.
    if (GameManager::changeAsset) path += GameManager::classicSuffix;
    std::vector<DialogLine> lines;
    for (const XmlElement& line : XmlElement::Load(path, "dialog").Children()) {
        lines.push_back({line.Attribute(0).Text(), line.Content().Text()});
    }
    return lines;
}

// Copies the mode's saved position into GameManager, which holds the working copy. The methods
// that move the player must change both.
void GameData::ChangeGameplayMode(GamePlayMode mode) {
    GameManager::gameplayMode = mode;
    GameManager::currentTank = ProgressIn(mode).tank;
    GameManager::currentLevel = ProgressIn(mode).level;
}

// Raises the working level and stores the result in the progress. It doesn't roll over to the next
// tank: after level 6 comes 7, which IsReachTankLimit relies on in the last tank.
void GameData::GoToNextLevel() { ProgressIn(GameManager::gameplayMode).level = ++GameManager::currentLevel; }

void GameData::ChangeCurrentTankLevel(int tank, int level) {
    const Progress progress = ProgressIn(GameManager::gameplayMode);
    progress.tank = GameManager::currentTank = tank;
    progress.level = GameManager::currentLevel = level;
}

bool GameData::IsReachTankLimit() {
    const Progress progress = ProgressIn(GameManager::gameplayMode);
    // Level 8-6 is still playable; only 8-7 or a tank above 8 counts as past the end.
    return progress.tank > maxTank || (progress.tank == maxTank && progress.level > maxLevel);
}

bool GameData::IsBossLevel(GamePlayMode mode, int tank, int level) {
    return mode == GamePlayMode::Adventure && tank == finalBossTank && level == finalBossLevel;
}

int GameData::GetUnlockedLevelIndex(GamePlayMode mode) { return playerData->LevelsReached(mode); }

std::string GameData::LevelIndexToString(int lvIndex, GamePlayMode mode) {
    const auto text = [](int tank, int level) { return std::to_string(tank) + "-" + std::to_string(level); };
    if (mode == GamePlayMode::Adventure && lvIndex == finalBossIndex) return text(finalBossTank, finalBossLevel);
    // The boss level takes a number of its own, so later ones move down by one to fit the even
    // grid of six: 26 becomes 25, which gives tank 24 / 6 + 1 = 5 and level 24 % 6 + 1 = 1, or
    // "5-1".
    if (mode == GamePlayMode::Adventure && lvIndex > finalBossIndex) --lvIndex;
    return text((lvIndex - 1) / maxLevel + 1, (lvIndex - 1) % maxLevel + 1);
}

std::vector<std::vector<float>> GameData::GetParameter_LevelData(int tank) {
    ChangeGameplayMode(GamePlayMode::Adventure);
    // Row 0 takes the egg prices and row 1 the ad rewards, with level 1 at index 0.
    std::vector<std::vector<float>> rows(2);
    for (int level = 1; level <= tankLevels; ++level) {
        const LevelData data(tank, level);
        rows[0].push_back(static_cast<float>(data.shopItem_prices[eggSlot]));
        rows[1].push_back(static_cast<float>(data.adsRewardMoney));
    }
    return rows;
}

float GameData::GetParameter_FinalBossLevel() {
    ChangeGameplayMode(GamePlayMode::Adventure);
    return static_cast<float>(LevelData(finalBossTank, finalBossLevel).adsRewardMoney);
}

std::vector<std::vector<int>> GameData::GetParameter_CollectModeItemQuanlity(int tank, int level) {
    ChangeGameplayMode(GamePlayMode::Collect);
    const LevelData data(tank, level);
    std::vector<int> kinds;
    for (const MoneyType kind : data.collectItemList) kinds.push_back(engine::Index(kind));
    // Both rows run in the same order, so a kind and its quantity share an index; ApplyOverrides
    // reads its quantities from the second row as well.
    return {kinds, data.collectQuanlity};
}

}  // namespace Tanko
