/*
 * Declares the card that shows a bought fish's record, with buttons that work while a fish is on
 * it.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "tanko/Common.h"

namespace Tanko {

// Named ahead because a reference is enough here; the source file includes the full types.
class FishPicture;
struct PocketFish_FishPurchasedData;

/// The collection's card of one bought fish.
class FishInfoPanel : public Component {
public:
    Ref<Object> infoContent;
    Ref<engine::Button> renameButton, sellButton;
    Ref<engine::Text> txtFishName, txtFishStatus, txtPurchaseDay, txtPurchasePrice, txtResaleValue;
    Ref<engine::Image> imgStatus;
    std::vector<engine::Sprite> statusSprites;   ///< By `FishStatus`.
    std::vector<engine::Color> statusTextColor;  ///< By `FishStatus`.
    Ref<FishPicture> fishAni;

    static void Describe(Schema<FishInfoPanel>& schema);

    void ShowFishInfo(const PocketFish_FishPurchasedData& fishInfo);
    // Hides the card but leaves the last fish's texts in it; the next ShowFishInfo overwrites them
    // before the content shows.
    void ResetPetInfo() { SetShown(false); }

private:
    void SetShown(bool shown);
};

}  // namespace Tanko
