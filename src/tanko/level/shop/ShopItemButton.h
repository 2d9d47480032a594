#pragma once

#include "tanko/Common.h"

namespace Tanko {

constexpr engine::Color ColorOfBytes(float red, float green, float blue) {
    return {red / 255, green / 255, blue / 255, 1};
}

/// A button of the shop bar. It is unlocked while it is interactable.
class ShopItemButton : public Component {
public:
    Ref<engine::Button> button;
    Ref<Object> adsButton;  ///< The item's own ad button, if any: a button and its countdown slider are on or under it.
    Ref<engine::Text> buttonPriceText;
    Ref<engine::Text> questionMark;  ///< Stands in for a random item until it is unlocked.
    int maxItemLevel = 0;
    int price = 0;
    int id = 0;  ///< The slot; negative for the buttons outside the slots.
    bool isClicking = false;
    bool maxLevel = false;
    bool isRandomItem = false;

    static void Describe(Schema<ShopItemButton>& schema);

    virtual void SetUp(int slot, int itemPrice, bool isRandom);
    virtual void BuyItem() = 0;
    virtual void ChangePrice(float changeAmount);
    virtual void ResetPrice();
    virtual void UnlockItem();
    void RelockItem();
    bool CanUnlockItem(bool checkRandomItemUnlockCondition) const;
    /// Whether its slot's unlock condition has yet to be met.
    bool HasOpenCondition() const;

    void ShowAds();
    /// Keeps its ad button from being used again at once.
    virtual void DelayAfterWatchedAds(float delayTime);
    virtual void WatchedAds() { UnlockItem(); }

protected:
    void OnCreate() override;

    virtual void ChangeButtonPriceText(const std::string& newText);
    virtual Routine DisableAdsButtonTemporarily(float delayTime);
    virtual void SetupRandomButtonImage() {}
    /// What the label says while the item is on sale.
    virtual std::string priceLabel() const { return std::to_string(price); }

    void MaxItemLevel();
    void ChangeButtonInteractable(bool value);
    void ChangeQuestionMarkColor();
    void NotEnoughMoney();
    /// The frame of every purchase: `Purchase` runs when the money is there.
    void TryPurchase();
    virtual void Purchase() {}

private:
    void SetPrice(int newPrice);
};

}  // namespace Tanko
