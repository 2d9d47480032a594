#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/CloudSaves.h"
#include "data/gulpa/LevelData.h"
#include "data/gulpa/PlayerData.h"

namespace Gulpa {

/// Gulpa's data hub: the live save, the level about to be played, and the game's fixed texts and tables.
class GameData {
public:
    static constexpr int highestLevel = 45;
    static constexpr int maxGrowthState = LevelData::growthLevels;
    static constexpr int maxFoodBank = 9999999;
    static constexpr int abilityNumber = PlayerData::abilityCount;
    static constexpr int maxAbilityLv = 6;
    static constexpr int maxLife = 3;
    static constexpr float firebaseWaitingTime = 10;  ///< Seconds that a screen waits for the cloud.
    static constexpr const char* resourcesPath = "_Gulpa/";
    static constexpr const char* sceneName = "Gulpa_";
    static constexpr const char* localFilePath = "/PlayerData.gdn";

    static inline std::shared_ptr<PlayerData> playerData;
    static inline std::shared_ptr<PlayingProgressData> currentModeProgress;
    static inline std::shared_ptr<LevelData> levelData;
    static inline CloudSaves* FBDatabaseCtr = nullptr;
    static inline std::string playerName;
    static inline std::string playerNation;
    static inline float currentFirebaseWaitingTime = 0;

    /// Makes the record the live one, repaired, and selects the current mode's progress in it.
    static void UsePlayerData(std::shared_ptr<PlayerData> data);
    static void NewPlayerData();
    static void LoadPlayerData();
    /// Adopts the local file when it is newer than the live record.
    static void LoadPlayerData_Local();
    static void ModifyPlayerDataChanges();
    /// Answers through GameManager::OnSavePlayerDataResult, in the scene that asked, once the file in the data folder
    /// is written and, where the cloud is involved, once that answers. `written` hears first whether the file was.
    static void SavePlayerData(std::function<void(bool written)> written = {});
    static void SavePlayerData_Local(std::function<void(bool written)> written = {});
    static void DeletePlayerData_Local();

    static void ChangeGameplayMode(GameplayMode mode);
    static void LoadLevelData();
    /// Selects the level, and unlocks it if need be.
    static void GoToLevel(int level);

    static void SetFirebaseWaitingTime(float time) { currentFirebaseWaitingTime = time; }
    static float GetFirebaseWaitingTime() { return currentFirebaseWaitingTime; }
    /// Counts the wait down by one frame of real time; true when it has run out.
    static bool UpdateFirebaseWaitingTime();

    static std::string GetStageName(int level);
    static std::string GetFunFact(int level);
    static std::string GetAbilityDisplayName(AbilityName abilityName);
    static std::string GetAbilityMaxSkillName(AbilityName abilityName);
    static std::string GetAbilityMaxSkillDescription(AbilityName abilityName);
    /// Row 0 holds the durations and row 1 the cooldowns, in seconds by ability level; further rows are its own.
    static std::vector<std::vector<float>> GetAbilityParameter(AbilityName abilityName);
    /// How many abilities a player may use who has reached that level.
    static int GetAbilityUnlockedNumber(int level);
};

}  // namespace Gulpa
