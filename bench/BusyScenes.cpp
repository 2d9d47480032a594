// What a whole frame of each game costs when its scene is crowded, up to the finished draw list.

#include <benchmark/benchmark.h>

#include "data/gulpa/GameData.h"
#include "data/tanko/GameData.h"
#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scenes.h"
#include "gulpa/stage/GameplayController.h"
#include "gulpa/stage/PlayableFishController.h"
#include "playtest/Session.h"
#include "tanko/aliens/EnemiesSpawner.h"
#include "tanko/level/GamePlayController.h"

namespace {

using namespace engine;

// Both tank and stage runs come through here first, so that the game's own start is over before
// they change its data and load a scene.
void AwaitMenu(playtest::Session& session) {
    if (!session.RunUntil([] { return Scenes::current().ends_with("MainMenu"); })) session.Fail("no menu opened");
}

/// `refill` puts back, off the clock, what play has taken out of the scene.
void MeasureFrames(benchmark::State& state, playtest::Session& session, const std::function<void()>& refill) {
    // One refill serves 20 frames, so the count sinks a little between refills. The frame counter
    // starts at 0, which means the first measured frame follows a refill too.
    constexpr int framesBetweenRefills = 20;
    DrawList list;
    size_t mostDrawCalls = 0;
    for (long frame = 0; [[maybe_unused]] auto iteration : state) {
        if (frame++ % framesBetweenRefills == 0) {
            state.PauseTiming();
            refill();
            state.ResumeTiming();
        }
        session.Frames(1);
        list.Build();
        // The counter keeps the peak over the whole run, not a mean, because the batches vary from
        // frame to frame.
        mostDrawCalls = std::max(mostDrawCalls, list.batches().size());
    }
    state.counters["drawCalls"] = static_cast<double>(mostDrawCalls);
    // A paused or slowed game would give cheap frames and a flattering time, so such a run is
    // reported as an error. The scale is looked at once, after the last frame.
    if (Time::scale() != 1) state.SkipWithError("the game was not running");
}

using Shoal = std::vector<std::string>;

// Tops up and never removes: a container that already holds enough is left alone. The count
// applies to fish and coins separately, so 300 means 300 of each, plus two enemies. Each loop ends
// only because what it adds counts at once as a child of the container it tests.
void FillTank(int count, const Shoal& shoal) {
    using Tanko::Tank;
    const auto anywhere = [] {
        return Vec2{Random::Float(Tank().tank_minX, Tank().tank_maxX),
                    Random::Float(Tank().tank_minY, Tank().tank_maxY)};
    };
    const auto anyOf = [](const std::string& folder, const std::vector<std::string>& names) {
        return Template::Load("_Tanko/Templates/" + folder + "/" + Random::Pick(names));
    };
    while (Tank()._Fishes->childCount() < count) {
        Tank().AddFish(anyOf("Fish", shoal), anywhere());
    }
    while (Tank()._Coins->childCount() < count)
        Instantiate(anyOf("Items", {"Silver", "Gold", "Diamond"}), anywhere(), Tank()._Coins);
    while (Tank()._Enemies->childCount() < 2)
        Instantiate(anyOf("Aliens", {"Krovax", "Thurnok"}), anywhere(), Tank()._Enemies);
    // Set on every refill, not just the first, so that a change of mode during play lasts until
    // the next refill at most.
    Tank().currentMode = Tanko::Mode::Battle;
}

void MeasureTank(benchmark::State& state, const Shoal& shoal) {
    using enum Tanko::PetName;
    playtest::Session session;
    AwaitMenu(session);
    // Mode, level and pets are set before the scene is loaded, so that it finds them in place when
    // it starts.
    Tanko::GameData::ChangeGameplayMode(Tanko::GamePlayMode::Adventure);
    Tanko::GameData::ChangeCurrentTankLevel(1, 3);
    Tanko::GameData::selectedPets = {Borrim, Quessa, Kettu, Harro, Dorbel};
    session.LoadScene("Tanko_GamePlay_Original");
    // With the spawner's routines stopped, the number of enemies is left to the refill, which
    // brings it back up to two.
    Tanko::Tank().enemiesSpawner->StopAllRoutines();
    const auto refill = [&] { FillTank(static_cast<int>(state.range()), shoal); };
    // This fill gives the newcomers a run to spread out before the clock starts. MeasureFrames
    // refills again before its first frame and so makes up for what that run consumed.
    refill();
    session.Run(2);
    MeasureFrames(state, session, refill);
}

/// Mostly grown guppies, as play leaves a tank.
void BusyTank(benchmark::State& state) {
    // Repeated names weight the draw: LargeGuppy has four of the ten entries and MediumGuppy two,
    // the others one each.
    MeasureTank(state, {"SmallGuppy", "MediumGuppy", "MediumGuppy", "LargeGuppy", "LargeGuppy", "LargeGuppy",
                        "LargeGuppy", "KingGuppy", "LargeBreeder", "Carnivore"});
}

/// The hard case: a fifth are hunters and a fifth their prey, whose contacts grow with the square of the count.
void HuntingTank(benchmark::State& state) {
    MeasureTank(state, {"SmallGuppy", "MediumGuppy", "LargeGuppy", "LargeBreeder", "Carnivore"});
}

/// The level whose rules allow the most fish.
int FullestLevel() {
    std::pair<int, int> fullest;
    for (int level = 1; level <= Gulpa::GameData::highestLevel; ++level) {
        int fish = 0;
        for (const auto& rules : Gulpa::LevelData(level).fishList) {
            // A rule without schools has to count as single fish, hence the floor of 1: a
            // maxNumber of 4 adds 12 with schools of 3, and 4 with a maxSchoolNumber of 0.
            for (const auto& rule : rules) fish += rule->maxNumber * std::max(1, rule->maxSchoolNumber);
        }
        // Pairs compare by fish first and by level second, so the higher level wins a tie: {40, 7}
        // beats {40, 3}.
        fullest = std::max(fullest, {fish, level});
    }
    return fullest.second;
}

void BusyStage(benchmark::State& state) {
    using Gulpa::Stage;
    playtest::Session session;
    AwaitMenu(session);
    const int level = FullestLevel();
    Gulpa::GameData::GoToLevel(level);
    Gulpa::GameData::LoadLevelData();
    Gulpa::Level().bonusStageData.levelIndex = -1;
    session.LoadScene("Gulpa_GameplayScene");
    // Everything below dereferences the playable fish, so it has to exist and be under control
    // first.
    if (!session.RunUntil([] { return Stage().playableFish && Stage().playableFish->canControl; }))
        session.Fail("no fish came");
    // Every growth level adds its spawners; then the player only looks on.
    while (Stage().playableFish->fishLv < Gulpa::Level().maxLv) Stage().playableFish->PointChange(1);
    const auto lookOn = [] { Stage().playableFish->SetBasicState(false); };
    // These 1800 untimed frames let the spawners crowd the stage. The call comes before each frame
    // here, but only once in 20 frames while measuring.
    for (int frame = 0; frame < 30 * 60; ++frame) {
        lookOn();
        session.Frames(1);
    }
    MeasureFrames(state, session, lookOn);
    state.counters["level"] = level;
    // Counted once, after the last frame, so it tells how crowded the stage was at the end.
    state.counters["fish"] = static_cast<double>(Scenes::FindAll<Gulpa::FishController>().size());
}

BENCHMARK(BusyTank)->Arg(300)->Arg(1200)->Unit(benchmark::kMicrosecond);
BENCHMARK(HuntingTank)->Arg(300)->Arg(1200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BusyStage)->Unit(benchmark::kMicrosecond);

}  // namespace
