/*
 * Plays by chance until the time is up, to find failures and dead ends. Each turn lists the
 * widgets in reach, checks that the screen has not stayed the same for too long, does one random
 * act and lets up to 19 frames pass. At the end it prints the scenes that it has come through.
 */
#include <iostream>
#include <set>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "playtest/Commands.h"
#include "playtest/FinishedSave.h"
#include "playtest/Hooks.h"
#include "playtest/Sight.h"

namespace playtest {
namespace {

using namespace engine;

constexpr long framesPerMinute = 3600;
/// Time enough to have pressed everything on a screen many times over.
constexpr long framesToCallItStuck = 4 * framesPerMinute;

/// A player with no plan, and a generator of its own.
class RandomPlayer {
public:
    RandomPlayer(const app::Options& options, bool finished) : session_(options), random_(options.seed) {
        if (finished) RestartWithFinishedSave(session_, options.seed);
    }

    void Play(float minutes) {
        while (session_.frame() < ToInt(minutes * framesPerMinute)) {
            // The last act may have quit the app, so it is started again before anything is looked
            // up in it.
            if (Application::quitting()) session_.Restart();
            std::vector<Ref<Object>> reachable = Widgets();
            std::erase_if(reachable, std::not_fn(IsInReach));
            CheckProgress(reachable);
            Act(reachable);
            session_.Frames(Roll(20));
        }
        std::cout << "visited:";
        for (const std::string& scene : visited_) std::cout << ' ' << scene;
        std::cout << '\n';
    }

private:
    // Gives 0 to count - 1. The count must not be 0, so lists that may be empty are tested before
    // a roll.
    int Roll(size_t count) { return static_cast<int>(random_() % count); }

    // Picks thousandths of the window, both edges included. The braces fix that x is rolled before
    // y; the order of function arguments would be left open, and a seed could then give different
    // runs.
    Vec2 AnyPixel() { return Screen::windowSize() * Vec2{Roll(1001), Roll(1001)} / 1000.0F; }

    void Act(const std::vector<Ref<Object>>& reachable) {
        // The gap between two limits is the share of a branch: a drag gets 91 - 75 = 16 in a
        // hundred. While text is wanted, rolls below 50 type instead, which leaves no presses and
        // half the taps. With nothing in reach, the presses become taps.
        const int percent = Roll(100);
        if (Input::wantsText() && percent < 50) {
            // Includes a number too large for a float, letters beyond ASCII and a tag that is
            // never closed.
            static const std::array<std::string, 8> texts{"Fin",  "7\n",   "-1",         "1e39\n",
                                                          "\b\b", "Åsa ✓", "\"<color=#", "\n"};
            session_.Type(texts[Roll(texts.size())]);
        } else if (percent < 25 && !reachable.empty()) {
            session_.Press(*reachable[Roll(reachable.size())]);
        } else if (percent < 75) {
            session_.Tap(AnyPixel());
        } else if (percent < 91) {
            Drag(1 + Roll(2));
        } else if (percent < 94) {
            session_.Run(static_cast<float>(Roll(8)));
        } else if (percent < 96) {
            // Back mostly quits, and frequent restarts would keep the monkey from getting anywhere.
            if (Roll(10) == 0) session_.Back();
        } else if (percent < 98) {
            // The finger is still down when the focus goes, so a touch is cut off halfway.
            session_.Down(AnyPixel());
            session_.SetFocus(false);
            session_.Frames(Roll(30));
            session_.SetFocus(true);
        } else if (!hooks().faults.empty()) {
            // Faults draw from the same generator, which keeps them tied to the seed.
            hooks().faults[Roll(hooks().faults.size())](random_);
        }
    }

    void Drag(int fingers) {
        for (int finger = 0; finger < fingers; ++finger) session_.Down(AnyPixel(), finger);
        for (int moves = Roll(6); moves > 0; --moves) {
            const Vec2 pixel = AnyPixel();
            session_.Move(pixel, Roll(fingers));
            session_.Frames(Roll(15));
        }
        for (int finger = 0; finger < fingers; ++finger) session_.Up(finger);
    }

    /// A screen is known by its scene and by what can be pressed on it.
    void CheckProgress(const std::vector<Ref<Object>>& reachable) {
        visited_.insert(Scenes::current());
        std::string screen = Scenes::current();
        for (const auto& widget : reachable) screen += " " + widget->path();
        // The exchange stores the new description and hands back the old one, so the clock starts
        // again only on a change. The limit is 4 * 3600 = 14400 frames.
        if (std::exchange(screen_, screen) != screen) lastChange_ = session_.frame();
        if (session_.frame() - lastChange_ > framesToCallItStuck)
            session_.Fail("nothing leaves this screen: " + screen);
    }

    Session session_;
    std::mt19937 random_;
    std::set<std::string> visited_;
    std::string screen_;
    long lastChange_ = 0;
};

}  // namespace

void Monkey(const app::Options& options, float minutes, bool finished) {
    RandomPlayer(options, finished).Play(minutes);
}

}  // namespace playtest
