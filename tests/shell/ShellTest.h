#pragma once

#include <gmock/gmock.h>

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "platform/files/Files.h"
#include "shell/GameMergeManager.h"
#include "support/AppTest.h"

/// The app from its start scene on, with a configuration of the test's choosing.
class ShellTest : public AppTest {
protected:
    /// Replaces a piece of the configuration's text, from the next start on.
    void Configure(std::string_view part, std::string_view with) {
        if (options.configFile.empty()) options.configFile = options.contentFolder + "/cloud/ConfigGame.json";
        std::string text = platform::Files::ReadPath(options.configFile);
        options.configFile = data.Write("config.json", text.replace(text.find(part), part.size(), with));
    }

    static bool InAMenu() { return engine::Scenes::current().find("MainMenu") != std::string::npos; }

    /// Starts afresh, whether or not the app is running, and reaches a menu without any time-out.
    void StartToMenu() {
        Kill();
        ASSERT_TRUE(Start().RunUntil(InAMenu, 1));
    }

    static int& shells() { return Tanko::GameData::playerData->shells; }
    static int& foodBank() { return Gulpa::GameData::playerData->foodBank; }

    /// Saves the number in both games and lets the cloud answer, in the frame after the files are written.
    void SaveBoth(int number) {
        shells() = foodBank() = number;
        Tanko::GameData::SavePlayerData();
        Gulpa::GameData::SavePlayerData();
        session().Frames(2);
    }

    static std::pair<int, int> Both(int number) { return {number, number}; }
    static std::pair<int, int> Progress() { return {shells(), foodBank()}; }

    void DeleteLocalSaves() {
        std::filesystem::remove(data.path() / "TankoData.gdn");
        std::filesystem::remove(data.path() / "PlayerData.gdn");
    }
};
