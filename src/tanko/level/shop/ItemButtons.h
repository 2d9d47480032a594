#pragma once

#include "engine/render/Sprite.h"
#include "tanko/level/shop/ShopItemButton.h"

namespace Tanko {

/// A button that sells one kind of item for money.
class MoneyItemButton : public ShopItemButton {
public:
    Ref<engine::Drawable> buttonItemImage;

    static void Describe(Schema<MoneyItemButton>& schema);

    void BuyItem() override;

protected:
    void SetupRandomButtonImage() override;
    /// Whether taps do nothing for now.
    virtual bool Refuses() const { return maxLevel; }
    /// Whether the next level costs an ad instead of money.
    virtual bool CostsAnAd() const { return false; }
    void ShowItemImage(engine::Sprite sprite);
};

/// Sells a fish.
class AddFishButton : public MoneyItemButton {
public:
    Template fish;

    static void Describe(Schema<AddFishButton>& schema);

protected:
    void Purchase() override;
};

/// Sells better food; at the top it gives super food for an ad.
class FoodQualityButton : public MoneyItemButton {
public:
    engine::Sprite Foodlv3, superFood;
    Ref<engine::Text> watchAdsText;

    static void Describe(Schema<FoodQualityButton>& schema);

    void SetUp(int slot, int itemPrice, bool isRandom) override;
    void DelayAfterWatchedAds(float delayTime) override;
    void WatchedAds() override;

protected:
    void OnFrame() override;
    bool Refuses() const override;
    bool CostsAnAd() const override { return maxLevel; }
    void Purchase() override;
};

/// Sells room for one more pellet in the water.
class FoodQuantityButton : public MoneyItemButton {
public:
    void SetUp(int slot, int itemPrice, bool isRandom) override;

protected:
    void Purchase() override;

private:
    void ShowNextQuantity();
};

/// Sells the lower gun levels for money, and the upper ones for ads.
class UpgradeGunButton : public MoneyItemButton {
public:
    static constexpr int lastMoneyLevel = 5;

    std::vector<engine::Sprite> itemImages;  ///< By gun level.
    int bulletLevel = 0;
    Ref<Object> watchAdsText;

    static void Describe(Schema<UpgradeGunButton>& schema);

    void SetUp(int slot, int itemPrice, bool isRandom) override;
    void DelayAfterWatchedAds(float delayTime) override;
    void WatchedAds() override;

protected:
    bool CostsAnAd() const override { return bulletLevel >= lastMoneyLevel; }
    void Purchase() override;
    void ChangeButtonPriceText(const std::string& newText) override;
    std::string priceLabel() const override;

private:
    void UpgrageGun();
    Routine DisableGunButtonTemporarily(float delay);
};

/// Sells the pieces of the egg; the last one wins the level.
class EggButton : public MoneyItemButton {
public:
    std::vector<engine::Sprite> itemImages;  ///< After the first piece, and after the second.
    int Egglevel = 0;

    static void Describe(Schema<EggButton>& schema);

    void SetUp(int slot, int itemPrice, bool isRandom) override;

protected:
    void Purchase() override;
};

/// Sells a star potion, which the next tap drops.
class StarPotionButton : public MoneyItemButton {
protected:
    bool Refuses() const override;
    void Purchase() override;
};

}  // namespace Tanko
