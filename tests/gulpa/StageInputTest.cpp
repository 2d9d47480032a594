/*
 * Steers the fish with simulated fingers and checks how it moves under pad and touch control.
 * Fingers are given in pixels, with y running down, while fish and velocities use world units,
 * with y up. The stored ControlType, 0 for touch and 1 for pad, takes effect on a running stage
 * through ControlTypeChange, so the two calls go together.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "gulpa/StageTest.h"
#include "gulpa/stage/GamepadController.h"
#include "platform/Settings.h"

namespace Gulpa {
namespace {

using engine::Vec2;
using StageInput = StageTest;

TEST_F(StageInput, ThePadSteersFromWhereTheFingerLanded) {
    OpenEmptySea();
    session().Down({1000, 400});
    Wait(0.3F);
    // A finger that only rests gives no direction, wherever it landed.
    EXPECT_EQ(player().position(), Vec2(0, 0));

    session().Move({600, 400});
    Wait(0.5F);
    EXPECT_NEAR(player().position().x, -player().speed * 0.5F, 0.2F);
    EXPECT_NEAR(player().position().y, 0, 0.01F);
    EXPECT_NEAR(Stage().gamePad->joystick->localPosition().x, -Stage().gamePad->gamepadRadius, 0.01F);
    EXPECT_FALSE(Stage().touchPoint->active());

    session().Up();
    Wait(0.1F);
    EXPECT_EQ(player().myBody->velocity, Vec2(0, 0));
}

TEST_F(StageInput, ASecondFingerIsIgnoredButItsLiftingStopsTheFishUntilTheFirstMoves) {
    OpenEmptySea();
    session().Down({600, 400});
    session().Move({700, 400});
    session().Down({900, 300}, 1);
    session().Move({800, 300}, 1);
    Wait(0.1F);
    EXPECT_GT(player().velocity.x, 0.9F);

    session().Up(1);
    Wait(0.1F);
    EXPECT_EQ(player().velocity, Vec2(0, 0));
    // Measured from the landing at (600, 400), the point (700, 300) would be a diagonal with y
    // near 0.7. Passing 0.9 needs the pad to start anew where the finger first moves again.
    session().Move({700, 390});
    session().Move({700, 300});
    Wait(0.1F);
    EXPECT_GT(player().velocity.y, 0.9F);
}

TEST_F(StageInput, APadPutAwayUnderAFingerComesBackAtRest) {
    OpenEmptySea();
    const auto& pad = *Stage().gamePad;
    session().Down({1000, 400});
    session().Move({600, 400});
    // Pad control goes away while the finger is down and returns after it has lifted, so the pad
    // never sees the release. It must still come back at its original place.
    platform::Settings::SetInt("ControlType", 0);
    Stage().ControlTypeChange();
    session().Up();
    platform::Settings::SetInt("ControlType", 1);
    Stage().ControlTypeChange();
    Wait(0.1F);
    EXPECT_EQ(pad.gamePad->localPosition(), pad.originalPos);

    session().Down({300, 200});
    Wait(0.3F);
    EXPECT_EQ(player().velocity, Vec2(0, 0));
    EXPECT_LT(engine::Distance(session().PixelOf(pad.gamePad->position()), Vec2(300, 200)), 1);
}

TEST_F(StageInput, TouchControlSwimsToTheFingerAndPoisonReversesIt) {
    OpenEmptySea();
    platform::Settings::SetInt("ControlType", 0);
    Stage().ControlTypeChange();
    Stage().ChangeTouchPointDisplay();
    session().Down({1300, 360});
    Wait(3);
    EXPECT_FALSE(Stage().gamePad->object().active());
    EXPECT_TRUE(Stage().touchPoint->active());
    EXPECT_GT(player().position().x, 5);
    EXPECT_LT(engine::Distance(player().position(), Stage().touchPoint->position()), 0.1F);

    player().BePoisoned(1);
    session().Move({1500, 360});
    // The poison lasts one second: halfway through the fish swims away from the finger, and 1.2
    // seconds in it follows again with its plain material.
    Wait(0.5F);
    EXPECT_LT(player().velocity.x, -0.9F);
    Wait(0.7F);
    EXPECT_GT(player().velocity.x, 0.9F);
    EXPECT_EQ(player().spriteRenderer->material, engine::Material());
}

}  // namespace
}  // namespace Gulpa
