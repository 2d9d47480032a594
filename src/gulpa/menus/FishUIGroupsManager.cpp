/*
 * Keeps the world bounds of its own rectangle as the fish's water, and starts a new group for each
 * call to `AddFishes`. `Init` comes first, as the bounds are zero until then.
 */
#include "gulpa/menus/FishUIGroupsManager.h"

#include "engine/content/Schema.h"
#include "engine/render/Screen.h"
#include "engine/scene/Rect.h"
#include "gulpa/menus/FishUIGroupController.h"

namespace Gulpa {

using namespace engine;

void FishUIGroupsManager::Describe(Schema<FishUIGroupsManager>& schema) {
    ENGINE_FIELDS(schema, fishUIGroupPrefab, _Fishes, newFishDuration);
}

void FishUIGroupsManager::Init() {
    MakeInstance();
    SetBound();
    // Fish already swimming keep their water; those that come later take the new one.
    reshaped_ = Screen::reshaped().Subscribe([this] { SetBound(); });
}

void FishUIGroupsManager::MakeInstance() {
    // The first manager to come keeps the place while its reference holds.
    if (!Instance) Instance = this;
}

void FishUIGroupsManager::SetBound() {
    // The four numbers are a copy, so a change of the screen's shape has to take them again.
    const Bounds area = Get<Rect>()->worldBounds();
    bg_minX = area.min.x;
    bg_maxX = area.max.x;
    bg_minY = area.min.y;
    bg_maxY = area.max.y;
}

void FishUIGroupsManager::AddFishes(const FishData& fishData, Template fishPrefab) {
    const auto group = Instantiate(fishUIGroupPrefab, {0, 0}, _Fishes).Get<FishUIGroupController>();
    group->StartCreateFish(fishData, newFishDuration, fishPrefab);
}

}  // namespace Gulpa
