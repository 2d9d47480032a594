#pragma once

#include "data/gulpa/StageData.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Gulpa {

/// Makes its widget's rectangle the water that the menu's fish swim in.
class FishUIGroupsManager : public engine::Component {
public:
    static inline engine::Ref<FishUIGroupsManager> Instance;

    float bg_minX = 0, bg_maxX = 0, bg_minY = 0, bg_maxY = 0;  ///< In the world.
    engine::Template fishUIGroupPrefab;
    engine::Ref<engine::Object> _Fishes;
    float newFishDuration = 0.5F;  ///< Seconds.

    static void Describe(engine::Schema<FishUIGroupsManager>& schema);

    void Init();
    void AddFishes(const FishData& fishData, engine::Template fishPrefab);

private:
    void MakeInstance();
    void SetBound();

    engine::Subscription reshaped_;
};

}  // namespace Gulpa
