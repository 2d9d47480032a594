#pragma once

#include "data/SharedState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class FBDatabaseController;

/// Knows which game is current and whether the second one is open, loads both games' progress, and switches.
class GameMergeManager : public engine::Component, public SharedState {
public:
    static constexpr const char* playerPrefsVal_gameName = "currentGameName";
    static constexpr const char* configFilePath = "/GameConfig.gdn";

    // The stored game value.
    static constexpr int secondGameLocked = -3;
    static constexpr int secondGameJustUnlocked = -1;
    static constexpr int gulpaChosen = 0;
    static constexpr int tankoChosen = 1;

    static inline bool DEBUG_SETTING = false;  ///< Reads the developers' configuration node.
    static inline bool INCLUDE_TANKO = true;
    static inline bool signInAnonymous = true;
    static inline bool isTanko = false;
    static inline engine::Ref<GameMergeManager> instance;
    static inline engine::Ref<FBDatabaseController> FBDatabaseCtr;

    static void InitFBDatabaseCtr(FBDatabaseController& controller);

    static int GetGameNameValue();
    static void SetGameNameValue(int newValue);
    /// Opens or locks the second game by the progress in the first.
    static void InitGameNameValue();
    static void SetCurrentGame();
    /// Creates the panel, and says so, while the second game is newly open.
    static bool ShowUnlockPanel(const engine::Template& unlockPanel, engine::Ref<engine::Object> parent);
    static void ChangeGame(bool isChangeToTanko);
    static void StopAllBackgroundMusic();

    static void DestroyOldFile();
    static void UseFreshData();
    /// Gives both games fresh data and starts the cloud load.
    static void LoadPlayerData();
    /// Adopts each game's local file where it is newer.
    static void LoadPlayerData_Local();
    static void RepairPlayerData();
    static void SignOutFirebase();

    /// Null when there is no readable copy.
    static std::shared_ptr<GameConfig> LoadConfigData_Local();
    static void SaveConfigData_Local(const GameConfig& data);
    static void DeleteConfigData_Local();

protected:
    void OnCreate() override { MakeInstance(); }

private:
    void MakeInstance();
};
