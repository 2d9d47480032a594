#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "gulpa/stage/FishTally.h"

namespace Gulpa {

class FishController;
class FishGroupController;
class OysterController;

/// Starts a spawner for every fish rule that applies, passes orders to them all, and counts what the player eats.
class FishGroupsManager : public engine::Component {
public:
    engine::Template fishGroupPrefab;
    engine::Ref<engine::Object> _Fishes;
    engine::Ref<engine::Object> _SingleFishes;  ///< Holds fish that left their school and fit no spawner.
    float newFishDuration_Lv1 = 0.25F;
    float newFishDuration_OtherLv = 0.5F;

    std::vector<engine::Ref<FishGroupController>> fishGroups;
    std::vector<engine::Ref<OysterController>> oysterList;

    static void Describe(engine::Schema<FishGroupsManager>& schema);

    void AddFishes(int currentLv);
    void AddAlertFish(StageMode mode);
    void AddAlertFish(const std::shared_ptr<AlertFishData>& rule, StageMode mode);
    void AddBossFish(const std::shared_ptr<BossFishData>& rule);
    void AddBonusStageFish();
    void AddBossStageFish();
    void AddSingleFishToGroup(engine::Ref<FishController> fish);
    void AddOyster(engine::Ref<OysterController> oyster) { oysterList.push_back(oyster); }

    /// With a rule, only the spawners of its kind and colour. `Continue` does not undo `Stop`.
    void Pause();
    void Pause(const FishData& requirementFishData);
    void Stop();
    void Stop(const FishData& requirementFishData);
    void Continue();
    void ChangeFishSpeed(float fishSpeed);
    void StunAllFish(float stunDuration);
    /// Stops all spawners and sends their fish away from that object.
    void EmptyFishes(engine::Ref<engine::Object> currentCamera);
    void DestroyFishGroup();

    void SetupBonusStageFishCountList();
    void CountEated(FishName fishName, int fishColor);
    int GetTotalFishCount() const { return levelTally_.total(); }
    const FishTally& levelTally() const { return levelTally_; }
    const FishTally& bonusTally() const { return bonusTally_; }

private:
    FishGroupController& AddGroup();
    void AddFishGroup(const std::shared_ptr<FishData>& rule);
    void CountRequiredFish(FishName fishName, int fishColor);

    FishTally levelTally_;
    FishTally bonusTally_;
};

}  // namespace Gulpa
