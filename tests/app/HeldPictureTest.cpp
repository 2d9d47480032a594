#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "playtest/FinishedSave.h"
#include "support/AppTest.h"
#include "tanko/level/menu/MainMenuController.h"

namespace {

using namespace engine;
using enum InputEvent::Kind;

/// Both games open, and Gulpa's menu first.
constexpr unsigned finishedSave = 2;

/// The real app in a window that goes on showing the scene before while a new one gets ready, as the window's loop
/// drives it: no frame of the game while the picture before shows.
class HeldPicture : public AppTest {
protected:
    /// A frame of the game unless the picture before shows, then a picture; whether that one holds the scene before.
    bool Turn() {
        if (!window->isHolding()) session().Frames(1);
        window->Draw();
        return window->isHolding();
    }
    /// Turns until the window shows the scene whole, and a little longer; false if it never does.
    bool TurnUntilWhole() {
        constexpr int mostTurns = 2000;
        for (int turn = 0; turn < mostTurns; ++turn) {
            if (!Turn()) {
                Turn();
                Turn();
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    /// Turns up to the first picture that holds the scene before for the next.
    bool TurnUntilHeld() {
        constexpr int mostTurns = 4;
        for (int turn = 0; turn < mostTurns; ++turn) {
            if (Turn()) return true;
        }
        return false;
    }
    static void Click(Vec2 pixel) {
        Input::Push({Down, pixel});
        Input::Push({Up, pixel});
    }

    std::optional<Renderer> window;
};

TEST_F(HeldPicture, ADoubleClickAndEscapeThatComeBeforeTheNextSceneShowsReachNoScene) {
    options.windowSize = {1600, 720};
    Start();
    playtest::RestartWithFinishedSave(session(), finishedSave);
    session().WaitForScene("Gulpa_MainMenu");
    session().Capture();  // for the window that draws
    window.emplace();
    ASSERT_TRUE(TurnUntilWhole());

    // Tanko's Options button lies under Gulpa's Play Tanko at this size.
    const Vec2 playTanko = session().PixelToPress("Play Tanko");
    Click(playTanko);
    ASSERT_TRUE(TurnUntilHeld());
    ASSERT_EQ(Scenes::current(), "Tanko_MainMenu_Original");
    Click(playTanko);
    Input::Push({Back});
    ASSERT_TRUE(TurnUntilWhole());
    EXPECT_FALSE(Scenes::FindFirst<Tanko::MainMenuController>()->optionPanel->active());
    EXPECT_FALSE(Application::quitting()) << "Back in Tanko's menu quits";

    Click(playTanko);
    session().Frames(1);
    EXPECT_TRUE(Scenes::FindFirst<Tanko::MainMenuController>()->optionPanel->active()) << "once the menu shows";
}

}  // namespace
