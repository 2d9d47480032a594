#pragma once

#include "engine/render/Sprite.h"
#include "tanko/level/shop/ShopItemButton.h"

namespace Tanko {

/// A button that draws a new offer and price after every purchase. It ignores taps until it has its lists.
class RandomOfferButton : public ShopItemButton {
public:
    Ref<Object> buttonItemImage;  ///< The question mark that hides the offer.
    std::vector<int> buyRatio;    ///< Running sums of the weights.
    std::vector<int> priceList;
    int currentItem = 0;
    int currentPriceIndex = 0;

    static void Describe(Schema<RandomOfferButton>& schema);

    void BuyItem() override;
    /// Only the first change counts, as nothing takes one back.
    void ChangePrice(float changeAmount) override;
    void ResetPrice() override {}
    virtual void ShowCurrentItem() = 0;
    virtual void HideCurrentItem() = 0;

protected:
    void SetUpLists(int slot, const std::vector<int>& weights, const std::vector<int>& prices, bool freeUnlock);
    int DrawByWeight() const;
    void UsePrice(int index);
    void DrawPrice();

private:
    bool isDiscounted_ = false;
};

/// Offers a fish drawn by weight.
class RandomFishButton : public RandomOfferButton {
public:
    std::vector<engine::Sprite> fishSprite;  ///< By `NameToIndex`, as are the templates.
    std::vector<Template> fishPrefabs;
    std::vector<engine::Color> posColor;  ///< Of the question mark, by slot.
    Ref<engine::Image> fishImage;
    std::vector<std::string> fishList;

    static void Describe(Schema<RandomFishButton>& schema);
    static int NameToIndex(std::string_view fishName);

    using ShopItemButton::SetUp;
    void SetUp(int slot, std::vector<std::string> names, const std::vector<int>& weights,
               const std::vector<int>& prices, bool freeUnlock, bool defaultFirstBuy);
    void RandomItem();
    void ShowCurrentItem() override;
    void HideCurrentItem() override;

protected:
    void Purchase() override;

private:
    void Offer(int listIndex);
};

/// Offers better food or more food, drawn by weight.
class RandomFoodItemButton : public RandomOfferButton {
public:
    static constexpr int quality = 0;
    static constexpr int quantity = 1;

    std::vector<engine::Sprite> foodSprite;  ///< The second level's food, and the third's.
    Ref<engine::Image> foodQualityImage;
    Ref<engine::Text> foodQuantityText;

    static void Describe(Schema<RandomFoodItemButton>& schema);

    using ShopItemButton::SetUp;
    void SetUp(int slot, const std::vector<int>& weights, const std::vector<int>& prices, bool freeUnlock);
    void RandomItem();
    void ShowCurrentItem() override;
    void HideCurrentItem() override;

protected:
    void Purchase() override;

private:
    static bool canBuyFoodQuality();
    static bool canBuyFoodQuantity();
    /// No offer shows the question mark.
    void Show(std::optional<int> offer);
};

}  // namespace Tanko
