/*
 * Adds fish to the group at a fixed interval, with the group's child count as the record of how
 * many there are, so a fish that leaves makes room for another.
 */
#include "gulpa/menus/FishUIGroupController.h"

#include "gulpa/menus/FishUIController.h"

namespace Gulpa {

using namespace engine;

void FishUIGroupController::StartCreateFish(const FishData& rule, float interval, Template prefab) {
    fishData = rule;
    newFishDuration = interval;
    fishPrefab = prefab;
    // The routine reads the fields at each attempt, so they are set before it starts.
    Start(AutoCreateFish());
}

Routine FishUIGroupController::AutoCreateFish() {
    while (true) {
        CreateNewFish(0, 1);
        co_await Seconds(newFishDuration);
    }
}

void FishUIGroupController::CreateNewFish(float minYLimit, float maxYLimit) {
    if (!canCreateFish || object().childCount() >= fishData.maxNumber) return;
    const auto fish = Instantiate(fishPrefab, {endless, endless}, object()).Get<FishUIController>();
    fish->Init(fishData.fishLv, fishData.fishColor, fishData.swimType, minYLimit, maxYLimit);
}

}  // namespace Gulpa
