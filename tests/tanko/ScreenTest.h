#pragma once

#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "support/AppTest.h"
#include "tanko/Common.h"

namespace Tanko {

/// Starts the real app, for a test of one of the screens around the tank.
class ScreenTest : public AppTest {
protected:
    void SetUp() override {
        Start();
        LeaveStartScene();
    }

    /// Only what was saved is left after this.
    void StartAgain() {
        Restart();
        LeaveStartScene();
    }

    static PlayerData& player() { return *GameData::playerData; }
    static void Reach(int tank, int level, GamePlayMode mode = GamePlayMode::Adventure) {
        GameData::ChangeGameplayMode(mode);
        GameData::ChangeCurrentTankLevel(tank, level);
    }
    static Object& Named(std::string_view path) { return *engine::Scenes::root().Find(path); }
    static std::string TextOf(std::string_view path) { return Named(path).Get<engine::Text>()->text; }
    static bool IsUsable(std::string_view path) { return Named(path).Get<engine::Button>()->interactable; }

    void Script(std::string_view steps) { session().Script(steps); }
    bool Shows(std::string_view text) { return session().ShowsText(text); }
    /// A save that could not be written holds the player in `scene` until Continue, which then leads to `next`.
    void ContinuePastTheSaveError(std::string_view scene, std::string_view next) {
        EXPECT_TRUE(Shows("Not saved"));
        EXPECT_EQ(engine::Scenes::current(), scene);
        Script("press Continue");
        session().WaitForScene(next, 1);
    }
    /// The scene that the loading screen, which must be coming up, leads to.
    std::string NextScene() {
        session().WaitForScene("Tanko_Loading", 1);
        EXPECT_TRUE(session().RunUntil([] { return engine::Scenes::current() != "Tanko_Loading"; }));
        return engine::Scenes::current();
    }

private:
    void LeaveStartScene() {
        ASSERT_TRUE(session().RunUntil([&] { return engine::Scenes::current() != options.firstScene; }));
    }
};

}  // namespace Tanko
