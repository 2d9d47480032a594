// What a change of scene or panel costs the player: the worst frame from the one that takes the press until a second
// after the new scene's or panel's first picture, loading screen included, drawn by the real renderer at 1920x1080 on
// an offscreen GL context. Each run starts with a renderer that has read nothing yet but the pages of the scene
// before, as on a first visit.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widgets.h"
#include "engine/window/Window.h"
#include "gulpa/menus/MapSceneController.h"
#include "playtest/FinishedSave.h"
#include "playtest/Session.h"
#include "shell/GameMergeManager.h"
#include "tanko/level/menu/MainMenuController.h"

namespace {

using namespace engine;

constexpr Vec2 windowSize{1920, 1080};
/// Frames for the scene before to settle on the screen with all its pages.
constexpr int framesBefore = 30;
constexpr int mostFramesOfAChange = 600;
/// The first second after the new picture.
constexpr int framesAfter = 60;
/// One in which Gulpa opens, and Tanko's Adventure goes on through pet selection.
constexpr unsigned finishedSave = 2;

bool IsIn(std::string_view scene) { return Scenes::current().find(scene) != std::string::npos; }

/// A way from one scene or panel to the next: what asks for it, as a press would, and a part of the scene's name.
struct Step {
    void (*ask)();
    std::string_view scene;
    /// What shows, within the scene, that the step has come; nothing more for a new scene.
    bool (*shows)() = nullptr;
};

bool HasCome(const Step& step) { return IsIn(step.scene) && (!step.shows || step.shows()); }

void Click(const Ref<Object>& widget) {
    if (!widget || !widget->active()) throw playtest::Failure("no button to press");
    widget->Get<Button>()->onClick();
}

Tanko::MainMenuController& TankoMenu() { return *Scenes::FindFirst<Tanko::MainMenuController>(); }

/// The steps between the scenes measured.
namespace to {

constexpr Step gulpaMenu{[] { Gulpa::GameManager::LoadScene(Gulpa::SceneName::MainMenu); }, "MainMenu"};
constexpr Step map{[] {
                       Gulpa::GameData::ChangeGameplayMode(Gulpa::GameplayMode::NewGameMode);
                       Gulpa::GameManager::LoadScene(Gulpa::SceneName::NewGameMap);
                   },
                   "NewGameMap"};
/// Go, and the stage's briefing once it has loaded.
constexpr Step briefing{[] { Scenes::FindFirst<Gulpa::MapSceneController>()->GoToMapButton_Click(); }, "NewGameMap",
                        [] { return Scenes::FindFirst<Gulpa::MapSceneController>()->levelInfoPanel->active(); }};
constexpr Step stage{[] { Scenes::FindFirst<Gulpa::MapSceneController>()->ContinueToLevelButton_Click(); },
                     "GameplayScene"};
constexpr Step tankoMenu{[] { GameMergeManager::ChangeGame(true); }, "Tanko_MainMenu"};
/// Adventure's panel of tanks.
constexpr Step tanks{[] { Click(Scenes::Find("AdventureButton")); }, "Tanko_MainMenu",
                     [] { return TankoMenu().selectAdventureTankPanel->active(); }};
constexpr Step petSelection{[] { Click(TankoMenu().selectAdventureTankPanel->Find("Continue")); }, "PetSelect"};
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
    if (!session.RunUntil([&] { return HasCome(step); })) session.Fail("no " + std::string(step.scene) + " came");
    session.Run(1);
}

/// One frame of the game and its finished picture, in seconds, with what `ask` asks for taken within the frame, as a
/// press would be. As in the window, the game waits while the renderer holds the picture before.
double Frame(playtest::Session& session, Renderer& renderer, void (*ask)() = nullptr) {
    const auto start = std::chrono::steady_clock::now();
    if (ask) ask();
    if (!renderer.isHolding()) session.Frames(1);
    renderer.Draw();
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Times {
    double worst = 0;        ///< Of all frames, from the press to a second after the first picture.
    double press = 0;        ///< The frame that takes the press.
    double first = 0;        ///< The first picture's frame.
    int held = 0;            ///< Frames that showed the scene before in the meantime.
    double worstAfter = 0;   ///< Of the second after the first picture.
    double medianAfter = 0;  ///< Of the second after the first picture.
};

Times TimeStep(playtest::Session& session, Renderer& renderer, const Step& step) {
    Times times;
    times.worst = times.first = times.press = Frame(session, renderer, step.ask);
    for (int frame = 0; !HasCome(step) || renderer.isHolding(); ++frame) {
        if (frame == mostFramesOfAChange) session.Fail("no " + std::string(step.scene) + " came");
        times.first = Frame(session, renderer);
        times.worst = std::max(times.worst, times.first);
        times.held += renderer.isHolding() ? 1 : 0;
    }
    std::vector<double> after;
    for (int frame = 0; frame < framesAfter; ++frame) after.push_back(Frame(session, renderer));
    std::ranges::sort(after);
    times.worstAfter = after.back();
    times.medianAfter = after[after.size() / 2];
    times.worst = std::max(times.worst, times.worstAfter);
    return times;
}

/// Runs `setUp`, then `timeOne` once an iteration, and reports its worst frame as the iteration's time, with the means
/// of the other times and of the number of frames that held the picture before.
void TimeIterations(benchmark::State& state, const std::function<void()>& setUp,
                    const std::function<Times()>& timeOne) try {
    setUp();
    Times sum;
    int runs = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const Times times = timeOne();
        state.SetIterationTime(times.worst);
        sum.press += times.press;
        sum.first += times.first;
        sum.held += times.held;
        sum.worstAfter += times.worstAfter;
        sum.medianAfter += times.medianAfter;
        ++runs;
    }
    if (runs == 0) return;
    const auto meanMs = [&](double seconds) { return 1000 * seconds / runs; };
    state.counters["pressMs"] = meanMs(sum.press);
    state.counters["firstFrameMs"] = meanMs(sum.first);
    state.counters["framesHeld"] = static_cast<double>(sum.held) / runs;
    state.counters["afterWorstMs"] = meanMs(sum.worstAfter);
    state.counters["afterMedianMs"] = meanMs(sum.medianAfter);
} catch (const playtest::Failure& failure) {
    state.SkipWithError(failure.what());
}

/// From the Gulpa menu, `before` leads to the scene before, on no screen; then `change` is timed on one. A finished
/// save has every tank and pet open.
void SceneChange(benchmark::State& state, std::vector<Step> before, Step change, bool finished) {
    playtest::Session session({.windowSize = windowSize});
    const Window window({.size = windowSize, .offscreen = true});
    const auto setUp = [&] {
        if (finished) playtest::RestartWithFinishedSave(session, finishedSave);
        Await(session, "MainMenu");  // The start screen reads the saves first.
    };
    TimeIterations(state, setUp, [&] {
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

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// A frame of a screen that stays up, once the steps have led to it: its time, and as `cpuMs` the processor time
/// of all threads, the graphics driver's included, which a busy machine changes less.
void Screen(benchmark::State& state, std::vector<Step> steps) try {
    playtest::Session session({.windowSize = windowSize});
    const Window window({.size = windowSize, .offscreen = true});
    playtest::RestartWithFinishedSave(session, finishedSave);
    Await(session, "MainMenu");
    Take(session, to::gulpaMenu);
    for (const Step& step : steps) Take(session, step);
    Renderer renderer;
    for (int frame = 0; frame < framesBefore || renderer.isHolding(); ++frame) {
        Frame(session, renderer);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const double cpuStart = CpuSeconds();
    for ([[maybe_unused]] auto iteration : state) state.SetIterationTime(Frame(session, renderer));
    state.counters["cpuMs"] = 1000 * (CpuSeconds() - cpuStart) / static_cast<double>(state.iterations());
} catch (const playtest::Failure& failure) {
    state.SkipWithError(failure.what());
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
            return TimeStep(*session, renderer, {nullptr, "MainMenu"});
        });
    if (state.iterations() > 0) state.counters["makingMs"] = 1000 * makingSum / static_cast<double>(state.iterations());
}

void Register() {
    using namespace to;
    const auto timed = [](benchmark::internal::Benchmark* bench) {
        bench->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
    };
    const auto add = [&](const char* name, std::vector<Step> before, Step change, bool finished = false) {
        timed(benchmark::RegisterBenchmark(name, SceneChange, std::move(before), change, finished));
    };
    timed(benchmark::RegisterBenchmark("SceneChange/LaunchToGulpaMenu", LaunchToGulpaMenu));
    add("SceneChange/GulpaMenuToMap", {}, map);
    add("SceneChange/MapToBriefing", {map}, briefing);
    add("SceneChange/BriefingToStage", {map, briefing}, stage);
    add("SceneChange/StageToMap", {map, briefing, stage}, map);
    add("SceneChange/GulpaToTankoMenu", {}, tankoMenu);
    add("SceneChange/TankoMenuToTanks", {tankoMenu}, tanks, true);
    add("SceneChange/TanksToPetSelection", {tankoMenu, tanks}, petSelection, true);
    add("SceneChange/PetSelectionToTank", {tankoMenu, tanks, petSelection}, tank, true);

    const auto screen = [](const char* name, std::vector<Step> steps) {
        benchmark::RegisterBenchmark(name, Screen, std::move(steps))
            ->UseManualTime()
            ->Iterations(120)
            ->Unit(benchmark::kMillisecond);
    };
    screen("Screen/TankoMenu", {tankoMenu});
    screen("Screen/TankoMenuTanks", {tankoMenu, tanks});
    screen("Screen/GulpaBriefing", {map, briefing});
}

const int registered = (Register(), 0);

}  // namespace
