/*
 * Starts the app for each test, waits for a scene with MainMenu in its name, then switches the
 * game data to the virtual mode. Tests move on either with Open, which loads a scene directly, or
 * with Go, which presses a button and waits for the scene behind it. Save, Shells and Own work on
 * the static game data itself, so a test can prepare the player's state before it opens a screen.
 */
#pragma once

#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "platform/Settings.h"
#include "support/AppTest.h"
#include "tanko/Common.h"

namespace Tanko {

/// Starts the app, at nine in the morning, in pocket-fish mode.
class PocketTest : public AppTest {
protected:
    using Purchased = PocketFish_FishPurchasedData;

    void SetUp() override { Boot(); }

    void Boot() {
        Start();
        ASSERT_TRUE(session().RunUntil([] { return engine::Scenes::current().find("MainMenu") != std::string::npos; }));
        GameData::ChangeGameplayMode(GamePlayMode::Virtual);
    }

    static std::string SceneOf(const std::string& screen) { return "Tanko_PocketFish_" + screen + "_Original"; }

    /// Returns a few frames into the scene.
    void Open(const std::string& screen) {
        session().LoadScene(SceneOf(screen));
        // Main is left as it is right after loading, so a test that needs its saving to be over
        // has to call Settle itself.
        if (screen != "Main") Settle();
    }

    void Go(std::string_view button, const std::string& screen) {
        Press(button);
        session().WaitForScene(SceneOf(screen));
        Settle();
    }

    void Settle() {
        session().Frames(2);
        // The two frames come first because a "Saving..." text may not be up yet right after a
        // press, and the wait would then end at once.
        ASSERT_TRUE(session().RunUntil([&] { return !Shows("Saving..."); }));
    }

    /// Presses the button and sits through its ad.
    void WatchAd(std::string_view button) {
        Press(button);
        Wait(4);
        Settle();
    }

    void TypeName(std::string_view name) {
        Press("NameField");
        session().Type(name);
    }

    static PocketFishData& Save() { return *GameData::pocketFishData; }
    static int& Shells() { return GameData::playerData->shells; }

    static std::shared_ptr<Purchased> Own(FishName kind, int color = 0, int level = 1) {
        const PocketFish_StoreItemInfo offer(kind, level, color, 1000, platform::Clock::Now());
        const std::string name = "Fish" + std::to_string(Save().fishPurchased.size());
        // Names follow the size of the list, so the first fish in an empty save is Fish0 and the
        // next is Fish1. The returned pointer shares the fish with the save, so changes through it
        // are changes to the save.
        return Save().fishPurchased.emplace_back(std::make_shared<Purchased>(name, 60, offer, -1));
    }

    static bool IsUsable(std::string_view name) {
        return engine::Scenes::Find(name)->Get<engine::Button>()->interactable;
    }
    bool Shows(std::string_view text) { return session().ShowsText(text); }
    void Wait(float seconds) { session().Run(seconds); }
    void Press(std::string_view name) { session().Press(name); }
    void Script(std::string_view steps) { session().Script(steps); }
};

}  // namespace Tanko
