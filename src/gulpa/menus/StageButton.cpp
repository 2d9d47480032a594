/*
 * Draws one level's button and passes its events to the map. The first frame settles the level
 * number and the lock, and later updates change only the look of unlocked buttons. Selecting a
 * level redraws all buttons through the map, so the former selection loses its mark.
 */
#include "gulpa/menus/StageButton.h"

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "engine/content/Schema.h"
#include "gulpa/menus/MapSceneController.h"

namespace Gulpa {
namespace {

constexpr int lastLevel = GameData::highestLevel;

int UnlockedLevel() { return GameData::currentModeProgress->unlockedLevel; }

}  // namespace

void StageButton::Describe(engine::Schema<StageButton>& schema) {
    schema.Extends<ButtonController>();
    ENGINE_FIELDS(schema, stageSprite_Locked, stageSprite_Unlocked, stageSprite_Played, stageSprite_SelectNew,
                  stageSprite_SelectPlayed);
    ENGINE_HANDLERS(schema, SelectLevel, ShowStageName, HideStageName);
}

void StageButton::OnFirstFrame() {
    level = object().siblingIndex() + 1;
    stageImg = Get<engine::Image>();
    stageImg->sprite = stageSprite_Locked;
    // With 12 levels unlocked, button 12 is open and 13 is locked. The smaller value keeps a
    // button past the last level locked, however far the progress goes.
    isLocked = level > std::min(UnlockedLevel(), lastLevel);
    UpdateState();
}

void StageButton::UpdateState() {
    if (!isLocked) ShowLook(level == GameManager::currentLevel);
}

void StageButton::ShowLook(bool selected) {
    // The level just reached has its own pair of sprites, and other unlocked levels use the played
    // pair.
    if (level == UnlockedLevel()) {
        stageImg->sprite = selected ? stageSprite_SelectNew : stageSprite_Unlocked;
    } else {
        stageImg->sprite = selected ? stageSprite_SelectPlayed : stageSprite_Played;
    }
}

void StageButton::SelectLevel() {
    if (!isLocked) {
        _PlayClickSound();
        GameData::GoToLevel(level);
        MapSceneController::instance->SetupStages();
    } else if (level == lastLevel + 1 && UnlockedLevel() > lastLevel) {
        MapSceneController::instance->ShowComingSoonPanel();
    }
}

void StageButton::ShowStageName() {
    if (!isLocked) ShowLook(true);
    if (!isLocked || (level > lastLevel && UnlockedLevel() >= lastLevel))
        MapSceneController::instance->ShowStageName(level);
}

void StageButton::HideStageName() {
    MapSceneController::instance->HideStageName();
    // Brings back the selected look or the plain one, as `ShowStageName` showed the button as
    // selected.
    UpdateState();
}

}  // namespace Gulpa
