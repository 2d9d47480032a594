#pragma once

#include <memory>

#include "data/gulpa/StageData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Gulpa {

class FishController;

/// Keeps the fish of one rule in the water. They, or their schools, are its children.
class FishGroupController : public engine::Component {
public:
    /// Seconds from one jellyfish to the next.
    static constexpr float shortestJellyFishWait = 3, longestJellyFishWait = 5;

    std::shared_ptr<FishData> fishData;
    float newFishDuration = 0;  ///< Seconds between two attempts.
    engine::Template fishPrefab;
    bool canCreateFish = true;
    bool isStopped = false;

    void StartCreateFish(const std::shared_ptr<FishData>& rule, float interval);
    void StartCreateAlertFish(const std::shared_ptr<AlertFishData>& rule, StageMode stageMode);
    void StartCreateBossFish(const std::shared_ptr<BossFishData>& rule);
    /// Each makes one, if the spawner is open and below its cap.
    void CreateNewFish();
    void CreateNewFishSchool();

    /// With a rule, only when its kind and colour are this spawner's.
    void Pause() { canCreateFish = false; }
    void Pause(const FishData& requirementFishData);
    void Stop();
    void Stop(const FishData& requirementFishData);
    void Continue() { canCreateFish = !isStopped; }

    void ChangeFishSpeed(float fishSpeed);
    void StunAllFish(float stunDuration);
    void EmptyFishes(engine::Ref<engine::Object> currentCamera);
    /// Takes the fish as a child if it is like those that this spawner makes singly.
    bool AddSingleFishToGroup(FishController& fish);

private:
    bool Spawns(const FishData& rule) const;
    engine::Routine CreateSteadily();
    engine::Routine CreateAtRandom(float shortestWait, float longestWait);

    bool makesSchools_ = false;
};

}  // namespace Gulpa
