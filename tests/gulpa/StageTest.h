#pragma once

#include <gmock/gmock.h>

#include <source_location>

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "gulpa/stage/GameplayController.h"
#include "gulpa/stage/GameplaySceneController.h"
#include "gulpa/stage/PlayableFishController.h"
#include "gulpa/stage/PrefabManager.h"
#include "support/AppTest.h"

namespace Gulpa {

/// A rule for single fish that swim at random.
inline std::shared_ptr<FishData> Rule(FishName kind, int level, int most) {
    const auto rule = std::make_shared<FishData>();
    rule->fishName = kind;
    rule->fishLv = level;
    rule->maxNumber = most;
    return rule;
}

/// Counts the sounds that start while it lives, by their names without the folder.
class Heard {
public:
    Heard()
        : subscription_(
              engine::AudioSource::started().Subscribe([this](const engine::AudioSource&, engine::Sound sound) {
                  const std::string& name = sound.name();
                  names_.push_back(name.substr(name.rfind('/') + 1));
              })) {}

    long operator()(std::string_view name) const { return std::ranges::count(names_, name); }

private:
    std::vector<std::string> names_;
    engine::Subscription subscription_;
};

/// Plays in the real stage scene. Both ways of opening it return once the player's fish has landed in the middle,
/// where it is safe for another 3 seconds.
class StageTest : public AppTest {
protected:
    using Edit = std::function<void(LevelData&)>;

    /// The level as its file has it. `edit` may also change the save.
    void OpenLevel(int level, const Edit& edit = {}) {
        Open(
            level, [level] { return std::make_shared<LevelData>(level); }, edit);
    }
    /// A level of that number with three growth levels of 20 points, and nothing in the water.
    void OpenEmptySea(int level = 1, const Edit& edit = {}) {
        Open(
            level, [] { return std::make_shared<LevelData>(); }, edit);
    }

    static PlayableFishController& player() { return *Stage().playableFish; }
    static GameplaySceneController& screen() { return *Stage().sceneUI; }

    /// Completes the player's growth level.
    static void Grow() { player().PointChange(Level().lvMaxPoint.at(player().fishLv - 1)); }

    /// A fish that faces left and stays where it is until it flees or chases.
    static engine::Ref<FishController> AddStillFish(FishName kind, int level, engine::Vec2 at) {
        const auto fish = engine::Instantiate(Prefabs().GetFishPrefab(kind), at).Get<FishController>();
        fish->Init(Rule(kind, level, 1), {}, -1);
        fish->SetPosition(at);
        fish->speed = 0;
        fish->canRotate = false;
        return fish;
    }

    /// Real seconds.
    void Wait(float seconds) { session().Run(seconds); }
    void Await(const std::function<bool()>& done, float seconds = 10,
               std::source_location where = std::source_location::current()) {
        if (!session().RunUntil(done, seconds))
            session().Fail("waited in vain at line " + std::to_string(where.line()));
    }
    void AwaitControl(std::source_location where = std::source_location::current()) {
        Await([] { return GameplayController::Instance && Stage().playableFish && player().canControl; }, 20, where);
    }
    void SetOnline(bool online) { session().Script(online ? "net on" : "net off"); }

private:
    void Open(int level, const std::function<std::shared_ptr<LevelData>()>& make, const Edit& edit) {
        Start();
        Await([] { return engine::Scenes::current().ends_with("MainMenu"); });
        GameData::GoToLevel(level);
        GameData::levelData = make();
        if (edit) edit(Level());
        session().LoadScene(GameData::sceneName + GameManager::VariantOf(SceneName::GameplayScene));
        AwaitControl();
    }
};

}  // namespace Gulpa
