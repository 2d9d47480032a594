/*
 * Fills the card of a bought fish from its purchase record and switches the card on or off.
 * ShowFishInfo writes the texts and the status picture, reveals the content, then hands the record
 * to the fish picture.
 */
#include "tanko/scenes/pocket/FishInfoPanel.h"

#include "data/tanko/PocketFishData.h"
#include "engine/content/Schema.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "platform/Device.h"
#include "tanko/scenes/pocket/FishLooks.h"

namespace Tanko {
namespace {

// The fifth of March 2021 becomes "Mar 05 2021" where the device shortens the month to "Mar".
std::string DayText(platform::Ticks moment) {
    const auto [year, month, day] = platform::Clock::DateOf(moment);
    return platform::Device::MonthAbbreviation(month) + " " + engine::Padded(day, 2) + " " + engine::Padded(year, 4);
}

}  // namespace

void FishInfoPanel::Describe(Schema<FishInfoPanel>& schema) {
    ENGINE_FIELDS(schema, infoContent, renameButton, sellButton, txtFishName, txtFishStatus, txtPurchaseDay,
                  txtPurchasePrice, txtResaleValue, imgStatus, statusSprites, statusTextColor, fishAni);
}

void FishInfoPanel::ShowFishInfo(const PocketFish_FishPurchasedData& fishInfo) {
    // Read once, so that name, colour and icon agree. Both status lists need an entry for every
    // status, as at() throws on a missing one.
    const FishStatus status = fishInfo.GetFishStatus();
    txtFishName->text = fishInfo.name;
    txtFishStatus->text = engine::NameOf(status);
    txtFishStatus->color = statusTextColor.at(engine::Index(status));
    imgStatus->sprite = statusSprites.at(engine::Index(status));
    txtPurchaseDay->text = DayText(fishInfo.purchaseDay);
    txtPurchasePrice->text = std::to_string(fishInfo.purchasePrice);
    txtResaleValue->text = std::to_string(fishInfo.GetResaleValue());
    SetShown(true);
    fishAni->ChangeFish(fishInfo);
}

// Renaming and selling go with the content, so neither can be tapped while no fish is shown.
void FishInfoPanel::SetShown(bool shown) {
    renameButton->interactable = shown;
    sellButton->interactable = shown;
    infoContent->SetActive(shown);
}

}  // namespace Tanko
