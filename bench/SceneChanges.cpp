// What a change of scene costs the player: the worst frame from the moment it is asked for until the new scene's
// first picture, loading screen included, drawn by the real renderer at 1920x1080 on an offscreen GL context. Each
// run starts with a renderer that has read nothing yet but the pages of the scene before, as on a first visit.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/window/Window.h"
#include "gulpa/menus/MapSceneController.h"
#include "playtest/Session.h"
#include "shell/GameMergeManager.h"

namespace {

using namespace engine;

constexpr Vec2 windowSize{1920, 1080};
/// Frames for the scene before to settle on the screen with all its pages.
constexpr int framesBefore = 30;
constexpr int mostFramesOfAChange = 600;

bool IsIn(std::string_view scene) { return Scenes::current().find(scene) != std::string::npos; }

/// A way from one scene to the next: what asks for it, and a part of its name.
struct Step {
    void (*ask)();
    std::string_view scene;
};

/// The steps between the scenes measured.
namespace to {

constexpr Step gulpaMenu{[] { Gulpa::GameManager::LoadScene(Gulpa::SceneName::MainMenu); }, "MainMenu"};
constexpr Step map{[] {
                       Gulpa::GameData::ChangeGameplayMode(Gulpa::GameplayMode::NewGameMode);
                       Gulpa::GameManager::LoadScene(Gulpa::SceneName::NewGameMap);
                   },
                   "NewGameMap"};
/// The player has read the stage's briefing before it has loaded.
constexpr Step stage{[] {
                         Gulpa::MapSceneController& map = *Scenes::FindFirst<Gulpa::MapSceneController>();
                         map.GoToMapButton_Click();
                         map.ContinueToLevelButton_Click();
                     },
                     "GameplayScene"};
constexpr Step tankoMenu{[] { GameMergeManager::ChangeGame(true); }, "Tanko_MainMenu"};
constexpr Step petSelection{[] {
                                Tanko::GameData::ChangeGameplayMode(Tanko::GamePlayMode::Adventure);
                                Tanko::GameData::ChangeCurrentTankLevel(1, 3);
                                Tanko::GameManager::LoadScene(Tanko::SceneName::PetSelect);
                            },
                            "PetSelect"};
constexpr Step tank{[] {
                        using enum Tanko::PetName;
                        Tanko::GameData::selectedPets = {Borrim, Quessa, Kettu};
                        Tanko::GameManager::LoadScene(Tanko::SceneName::GamePlay);
                    },
                    "GamePlay"};

}  // namespace to

void Await(playtest::Session& session, std::string_view scene) {
    if (!session.RunUntil([&] { return IsIn(scene); })) session.Fail("no " + std::string(scene) + " came");
    session.Run(1);
}

void Take(playtest::Session& session, const Step& step) {
    step.ask();
    Await(session, step.scene);
}

/// One frame of the game and its finished picture, in seconds. As in the window, the game waits while the renderer
/// holds the picture before.
double Frame(playtest::Session& session, Renderer& renderer) {
    const auto start = std::chrono::steady_clock::now();
    if (!renderer.isHolding()) session.Frames(1);
    renderer.Draw();
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Times {
    double worst = 0;  ///< Of all frames from the request to the first picture.
    double first = 0;  ///< The first picture's frame.
    int held = 0;      ///< Frames that showed the scene before in the meantime.
};

Times TimeStep(playtest::Session& session, Renderer& renderer, const Step& step, double askedIn = 0) {
    step.ask();
    Times times{askedIn};
    for (int frame = 0; frame < mostFramesOfAChange; ++frame) {
        times.first = Frame(session, renderer);
        times.worst = std::max(times.worst, times.first);
        times.held += renderer.isHolding() ? 1 : 0;
        if (IsIn(step.scene) && !renderer.isHolding()) return times;
    }
    session.Fail("no " + std::string(step.scene) + " came");
}

/// Runs `setUp`, then `timeOne` once an iteration, and reports its worst frame as the iteration's time, with the mean
/// first frame and the mean number of frames that held the picture before.
void TimeIterations(benchmark::State& state, const std::function<void()>& setUp,
                    const std::function<Times()>& timeOne) try {
    setUp();
    double firstSum = 0, heldSum = 0;
    int runs = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const Times times = timeOne();
        state.SetIterationTime(times.worst);
        firstSum += times.first;
        heldSum += times.held;
        ++runs;
    }
    if (runs > 0) {
        state.counters["firstFrameMs"] = 1000 * firstSum / runs;
        state.counters["framesHeld"] = heldSum / runs;
    }
} catch (const playtest::Failure& failure) {
    state.SkipWithError(failure.what());
}

/// From the Gulpa menu, `before` leads to the scene before, on no screen; then `change` is timed on one.
void SceneChange(benchmark::State& state, std::vector<Step> before, Step change) {
    playtest::Session session({.windowSize = windowSize});
    const Window window({.size = windowSize, .offscreen = true});
    const auto awaitMenu = [&] { Await(session, "MainMenu"); };  // The start screen reads the saves first.
    TimeIterations(state, awaitMenu, [&] {
        Take(session, to::gulpaMenu);
        for (const Step& step : before) Take(session, step);
        Renderer renderer;
        for (int frame = 0; frame < framesBefore; ++frame) {
            Frame(session, renderer);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));  // for the pages to come in
        }
        return TimeStep(session, renderer, change);
    });
}

/// From a new start of the app to its menu. The renderer is made before the window shows its first picture, so its
/// making, which readies the graphics driver, is counted apart, as `makingMs`.
void LaunchToGulpaMenu(benchmark::State& state) {
    std::unique_ptr<playtest::Session> session;
    double makingSum = 0;
    TimeIterations(
        state, [] {},
        [&] {
            session.reset();
            session = std::make_unique<playtest::Session>(app::Options{.windowSize = windowSize});
            const Window window({.size = windowSize, .offscreen = true});
            const auto start = std::chrono::steady_clock::now();
            Renderer renderer;
            makingSum += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            return TimeStep(*session, renderer, {[] {}, "MainMenu"});
        });
    if (state.iterations() > 0) state.counters["makingMs"] = 1000 * makingSum / static_cast<double>(state.iterations());
}

void Register() {
    using namespace to;
    const auto timed = [](benchmark::internal::Benchmark* bench) {
        bench->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
    };
    const auto add = [&](const char* name, std::vector<Step> before, Step change) {
        timed(benchmark::RegisterBenchmark(name, SceneChange, std::move(before), change));
    };
    timed(benchmark::RegisterBenchmark("SceneChange/LaunchToGulpaMenu", LaunchToGulpaMenu));
    add("SceneChange/GulpaMenuToMap", {}, map);
    add("SceneChange/MapToStage", {map}, stage);
    add("SceneChange/StageToMap", {map, stage}, map);
    add("SceneChange/GulpaToTankoMenu", {}, tankoMenu);
    add("SceneChange/TankoMenuToPetSelection", {tankoMenu}, petSelection);
    add("SceneChange/PetSelectionToTank", {tankoMenu, petSelection}, tank);
}

const int registered = (Register(), 0);

}  // namespace
