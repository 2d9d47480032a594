/*
 * Looks up templates and materials by enum, number or colour code. Where Index(name) picks the
 * entry, the order of the list must match the enum, and an index beyond the main list throws.
 * ForArtSet prefers the temp list while the temporary art set is in use.
 */
#include "gulpa/stage/PrefabManager.h"

#include "data/gulpa/GameManager.h"
#include "engine/content/Schema.h"

namespace Gulpa {

using namespace engine;

namespace {

// With three temp entries, index 2 comes from temp and index 3 from main.
Template ForArtSet(const std::vector<Template>& main, const std::vector<Template>& temp, int index) {
    return GameManager::IsTempAsset() && index < std::ssize(temp) ? temp.at(index) : main.at(index);
}

}  // namespace

void PrefabManager::Describe(Schema<PrefabManager>& schema) {
    ENGINE_FIELDS(schema, playableFishes, eatBubbleEffect, bubbleSparkleEffect, alertEffect, fishSchoolGroup,
                  fishMaterial, monochromeMaterial, adsBubble, mermaid);
    ENGINE_OPTIONAL(schema, tempPlayableFishes, fishes, tempFishes, fishSchools, tempFishSchools, notificationPanels,
                    tempNotificationPanels, bossFishes, bombs, bubbles);
}

void PrefabManager::OnCreate() {
    // The first store to be made stays; a later one does not replace it.
    if (!GameManager::prefabManager) GameManager::prefabManager = this;
}

Template PrefabManager::GetFishPrefab(FishName name) const { return ForArtSet(fishes, tempFishes, Index(name)); }

Template PrefabManager::GetFishSchoolPrefab(FishName name) const {
    return ForArtSet(fishSchools, tempFishSchools, Index(name));
}

Template PrefabManager::GetPlayableFishPrefab(PlayableFishName name) const {
    return ForArtSet(playableFishes, tempPlayableFishes, Index(name));
}

Template PrefabManager::GetBossFishPrefab(FishName name) const {
    switch (name) {
        case FishName::Shark: return bossFishes.at(1);
        case FishName::Orca: return bossFishes.at(2);
        case FishName::Marlin: return bossFishes.at(3);
        default: return bossFishes.at(0);
    }
}

Template PrefabManager::GetNotificationPanelPrefab(int type) const {
    // Unlike in ForArtSet, the whole list is exchanged, so a type missing from the temp panels
    // gives an empty template, not the main one.
    const auto& panels = GameManager::IsTempAsset() ? tempNotificationPanels : notificationPanels;
    return type >= 0 && type < std::ssize(panels) ? panels[type] : Template();
}

Material PrefabManager::GetFishMaterial(int fishColor) const {
    // The position in colorCodes is the position in fishMaterial: -30 gives 10, and an unlisted
    // code gives 0.
    const auto code = std::ranges::find(colorCodes, fishColor);
    return fishMaterial.at(code == colorCodes.end() ? 0 : code - colorCodes.begin());
}

Material PrefabManager::GetPlayableFishMaterial(PlayableFishName name) const {
    switch (name) {
        case PlayableFishName::LionFish: return GetFishMaterial(-30);
        case PlayableFishName::Angler: return GetFishMaterial(-60);
        default: return GetFishMaterial(0);
    }
}

}  // namespace Gulpa
