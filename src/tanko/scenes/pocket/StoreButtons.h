#pragma once

#include "data/tanko/PocketFishData.h"
#include "engine/render/Sprite.h"
#include "tanko/scenes/pocket/TimedOffer.h"

namespace Tanko {

class FishPicture;
class PocketFishStoreController;

/// An offer of the store, which shows its price while it is open and locks for some hours when it is bought.
class StoreButton : public TimedOffer {
public:
    Ref<engine::Text> priceText;

    static void Describe(Schema<StoreButton>& schema);

    void UnlockItem() override;
    void LockItem() override;

protected:
    platform::Ticks opensAt() const override;
    platform::Ticks lockTime() const override;
    void RestartLock(platform::Ticks start) override;

    /// The stored moment of the last purchase.
    virtual platform::Ticks& purchaseDay() const = 0;
    virtual int price() const = 0;
};

/// The offer of a fish.
class PocketFishStoreButton : public StoreButton {
public:
    static constexpr int specialIndex = -1;

    Ref<FishPicture> fishAni;
    std::shared_ptr<PocketFish_StoreItemInfo> itemInfo;

    static void Describe(Schema<PocketFishStoreButton>& schema);

    /// Binds the button to the offer that now has that place in the save.
    void Init(PocketFishStoreController& store, int index);
    void BuyItem();

protected:
    platform::Ticks& purchaseDay() const override { return itemInfo->purchaseDay; }
    int price() const override { return itemInfo->purchasePrice; }

private:
    Ref<PocketFishStoreController> storeController;
    int buttonIndex = specialIndex;
};

/// The offer of one more pellet at a time, or of another kind of food.
class PocketFishStoreButton_UpgradeFood : public StoreButton {
public:
    Ref<engine::Image> foodLvImage;
    Ref<engine::Text> foodQuantityText;
    std::vector<engine::Sprite> foodSprites;  ///< From kind 1.

    static void Describe(Schema<PocketFishStoreButton_UpgradeFood>& schema);

    void Init();
    void UnlockItem() override;

protected:
    platform::Ticks& purchaseDay() const override;
    int price() const override;

private:
    void UpdateUI();
};

/// The offer of an area, for as long as one is left to buy.
class BtnPurchaseBackground : public StoreButton {
public:
    Ref<PocketFishStoreController> storeController;
    std::vector<engine::Sprite> areaSamples;
    Ref<engine::Image> buttonImage;

    static void Describe(Schema<BtnPurchaseBackground>& schema);

    /// Puts an area that is not owned on offer.
    static void RandomBackground();
    void UpdateButtonInfo();
    void UnlockItem() override;
    void BuyItem();

protected:
    platform::Ticks& purchaseDay() const override;
    int price() const override { return PocketFishData::GetBackgroundPrice(); }
};

}  // namespace Tanko
