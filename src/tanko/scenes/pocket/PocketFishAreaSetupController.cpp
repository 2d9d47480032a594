/*
 * Lets the player page through the owned areas, sell the one on show and switch four options.
 * Paging writes the current area into the settings, and the panel is then redrawn from the
 * settings, so the picture and arrows follow what is stored. A sale passes through a confirmation
 * panel, and its conditions are tested again before any shells are paid. The toggles read their
 * settings once at the start and write them on each click.
 */
#include "tanko/scenes/pocket/PocketFishAreaSetupController.h"

#include "data/tanko/GameData.h"
#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/scenes/Currency.h"
#include "tanko/scenes/pocket/PocketScreen.h"
#include "tanko/scenes/pocket/PocketSettings.h"

namespace Tanko {
namespace {

using namespace PocketSettings;

// Needs at least two owned areas, so the last one can't be sold.
bool HasAreaToSpare() { return GameData::pocketFishData->backgroundPurchased > 1; }

/// The nearest owned area below (-1) or above (1) the current one.
std::optional<int> OwnedNeighbour(int direction) {
    // Skips areas that are not owned. With areas 0 and 3 owned and 0 current, direction 1 tries 1
    // and 2 and returns 3; running past either end returns nothing.
    for (int area = CurrentBackground() + direction; area >= 0 && area < GameData::maxArea; area += direction) {
        if (GameData::pocketFishData->backgroundState.at(area)) return area;
    }
    return {};
}

}  // namespace

void PocketFishAreaSetupController::Describe(Schema<PocketFishAreaSetupController>& schema) {
    ENGINE_FIELDS(schema, sellBackgroundPanel, areaSamples, backgroundImage, backButton, sellButton, nextButton,
                  showFishNameToggle, showCoinsCollectedToggle, allowDropCoinToggle, showFishHungryToggle, resaleClip);
    ENGINE_HANDLERS(schema, _PreviousBackground, _NextBackground, _ShowSellBackgroundPanel, _SellBackground,
                    _ShowFishNameToggle_Clicked, _ShowCoinsCollectedToggle_Clicked, _AllowDropCoinToggle_Clicked,
                    _ShowFishHungryToggle_Clicked);
}

void PocketFishAreaSetupController::OnFirstFrame() {
    SetupBackgroundPanel();
    showFishNameToggle->SetOn(showFishName.isOn());
    showCoinsCollectedToggle->SetOn(showCoinsCollected.isOn());
    allowDropCoinToggle->SetOn(allowDropCoin.isOn());
    showFishHungryToggle->SetOn(showFishHungry.isOn());
}

void PocketFishAreaSetupController::SetupBackgroundPanel() {
    backgroundImage->sprite = areaSamples.at(CurrentBackground());
    sellButton->interactable = HasAreaToSpare();
    backButton->interactable = OwnedNeighbour(-1).has_value();
    nextButton->interactable = OwnedNeighbour(1).has_value();
}

void PocketFishAreaSetupController::Step(int direction) {
    // With no neighbour on that side the setting keeps its value.
    if (const auto area = OwnedNeighbour(direction)) SetCurrentBackground(*area);
    SetupBackgroundPanel();
}

void PocketFishAreaSetupController::_ShowSellBackgroundPanel() {
    if (!HasAreaToSpare()) return;
    const int refund = PocketFishData::GetBackgroundRefundValue();
    SetMessage(*sellBackgroundPanel, "Refund value: " + ShellsText(refund));
    sellBackgroundPanel->SetActive(true);
}

void PocketFishAreaSetupController::_SellBackground() {
    sellBackgroundPanel->SetActive(false);
    // The panel's earlier test is repeated, and a refused sale ends here before the refund.
    if (!HasAreaToSpare() || !GameData::pocketFishData->SellBackground(CurrentBackground())) return;
    // Paid before the save below, so the lost area and the refund are stored together.
    GameData::playerData->shells += PocketFishData::GetBackgroundRefundValue();
    GamePlayHelper::PlaySound(resaleClip);
    SetupBackgroundPanel();
    Get<PocketScreen>()->SaveData();
}

// Copies the toggle's state instead of flipping the setting, so the two can't drift apart.
void PocketFishAreaSetupController::_ShowFishNameToggle_Clicked() { showFishName.Set(showFishNameToggle->isOn()); }

void PocketFishAreaSetupController::_ShowCoinsCollectedToggle_Clicked() {
    showCoinsCollected.Set(showCoinsCollectedToggle->isOn());
}

void PocketFishAreaSetupController::_AllowDropCoinToggle_Clicked() { allowDropCoin.Set(allowDropCoinToggle->isOn()); }

void PocketFishAreaSetupController::_ShowFishHungryToggle_Clicked() {
    showFishHungry.Set(showFishHungryToggle->isOn());
}

}  // namespace Tanko
