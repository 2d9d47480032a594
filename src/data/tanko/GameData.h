#pragma once

#include <cstdint>
#include <functional>

#include "data/CloudSaves.h"
#include "data/tanko/LevelData.h"
#include "data/tanko/TankoData.h"

namespace Tanko {

/// One line of the ending.
struct DialogLine {
    std::string speaker;
    std::string text;
};

/// Tanko's data hub: the live save, the level about to be played, and the tank and level bookkeeping.
class GameData {
public:
    static constexpr int maxTank = 8;
    static constexpr int maxLevel = 6;
    static constexpr int maxUnlockedPet = 19;
    static constexpr int maxUpgradePet = PlayerData::petCount;
    static constexpr int totalLevel = 40;
    static constexpr int maxTank_RandomMode = 8;
    static constexpr int maxLevel_RandomMode = 6;
    static constexpr int maxTank_CollectMode = 8;
    static constexpr int maxLevel_CollectMode = 6;
    static constexpr int maxArea = PocketFishData::areaCount;
    static constexpr int finalBossTank = 4;
    static constexpr int finalBossLevel = 7;
    static constexpr int eggSlot = 6;  ///< The shop slot of the egg piece.
    static constexpr const char* resourcesPath = "_Tanko/";
    static constexpr const char* sceneName = "Tanko_";
    static constexpr const char* localFilePath = "/TankoData.gdn";
    /// The physics layers that a tap can hit.
    static constexpr std::uint32_t layerMark = 0b11000000111111110111000000100000;

    static inline std::shared_ptr<LevelData> levelData;
    static inline std::optional<std::vector<PetName>> selectedPets;
    // The parts of the live bundle. Change them in place; replace them through UseBundle.
    static inline std::shared_ptr<PlayerData> playerData;
    static inline std::shared_ptr<PocketFishData> pocketFishData;
    static inline std::shared_ptr<ClassicVerData> classicVerData;
    static inline std::string playerName;
    static inline std::string playerNation;
    static inline CloudSaves* FBDatabaseCtr = nullptr;
    static inline int bonusRoundReplayChance = 0;

    /// Makes the bundle the live one and its parts the hub's.
    static void UseBundle(std::shared_ptr<TankoData> bundle);
    /// Adopts the local file when it is newer than the live bundle.
    static void LoadPlayerData_Local();
    /// Starts over from the local file and the cloud.
    static void LoadPlayerData();
    static void ModifyPlayerDataChanges();

    /// Hears whether the file in the data folder was written.
    using Written = std::function<void(bool written)>;
    // The first two answer through GameManager's save events, in the scene that asked, once the file in the data
    // folder is written and, where the cloud is involved, once that answers. `written` hears first whether the file
    // was.
    static void SavePlayerData(Written written = {});
    static void SavePocketFishData(Written written = {});
    static void SaveClassicVerData(Written written = {});
    static void SaveTankoData_Local(Written written = {});
    static void DeleteTankoData_Local();

    static void SetChangeAssetValue(int value);
    static int GetChangeAssetValue();
    static bool IsClassicAsset();

    static void LoadLevelData();
    static void ResetLevelUnlockCondition();
    /// Seconds.
    static float GetBonusRoundTime();
    static int GetBonusRoundTankReward();
    static std::vector<DialogLine> GetFinalBossDialogLines();

    static void ChangeGameplayMode(GamePlayMode mode);
    static void GoToNextLevel();
    static void ChangeCurrentTankLevel(int tank, int level);
    /// True once the current mode's last level has been passed.
    static bool IsReachTankLimit();
    static bool IsBossLevel(GamePlayMode mode, int tank, int level);
    /// The running number, from 1, of the furthest level reached.
    static int GetUnlockedLevelIndex(GamePlayMode mode);
    /// A running number as "tank-level".
    static std::string LevelIndexToString(int lvIndex, GamePlayMode mode);

    // For the parameter editor. Each switches the current mode.
    /// The egg prices and the ad rewards of the tank's five levels.
    static std::vector<std::vector<float>> GetParameter_LevelData(int tank);
    static float GetParameter_FinalBossLevel();
    /// The kinds to collect and their quantities.
    static std::vector<std::vector<int>> GetParameter_CollectModeItemQuanlity(int tank, int level);
};

}  // namespace Tanko
