#pragma once

#include "data/gulpa/StageData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Gulpa {

/// Keeps the menu's fish of one kind in the water. They are its children.
class FishUIGroupController : public engine::Component {
public:
    FishData fishData;
    float newFishDuration = 0;  ///< Seconds between two attempts.
    engine::Template fishPrefab;
    bool canCreateFish = true;

    void StartCreateFish(const FishData& rule, float interval, engine::Template prefab);
    /// Makes one if there is room, between the heights that `FishUIController::Init` takes.
    void CreateNewFish(float minYLimit, float maxYLimit);

private:
    engine::Routine AutoCreateFish();
};

}  // namespace Gulpa
