/*
 * Sells offers drawn at random. The offer and its price are drawn in advance, a tap uncovers the
 * offer and tries to buy it, and a purchase draws the next pair unless the food is fully upgraded.
 * RandomOfferButton keeps the weights, the prices and the handling of taps, while its subclasses
 * decide what currentItem means and how it is shown. The lists must be filled before anything is
 * drawn.
 */
#include "tanko/level/shop/RandomButtons.h"

#include <array>
#include <numeric>

#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "tanko/level/GamePlayController.h"

namespace Tanko {

void RandomOfferButton::Describe(Schema<RandomOfferButton>& schema) {
    schema.Extends<ShopItemButton>();
    ENGINE_FIELDS(schema, buttonItemImage);
    ENGINE_HANDLERS(schema, HideCurrentItem);
}

void RandomOfferButton::SetUpLists(int slot, const std::vector<int>& weights, const std::vector<int>& prices,
                                   bool freeUnlock) {
    id = slot;
    buyRatio.clear();
    // Weights of 50, 30 and 20 become 50, 80 and 100, so the last sum is also the range of the
    // draw.
    std::partial_sum(weights.begin(), weights.end(), std::back_inserter(buyRatio));
    priceList = prices;
    if (adsButton) adsButton->SetActive(freeUnlock);
}

int RandomOfferButton::DrawByWeight() const {
    const int drawn = engine::Random::Int(0, buyRatio.back());
    // With sums of 50, 80 and 100, a draw of 49 gives 0, 50 gives 1 and 80 gives 2. An entry of
    // weight zero does not raise the sum and so cannot be picked.
    return static_cast<int>(std::ranges::upper_bound(buyRatio, drawn) - buyRatio.begin());
}

void RandomOfferButton::DrawPrice() { UsePrice(engine::Random::Int(0, static_cast<int>(priceList.size()))); }

void RandomOfferButton::UsePrice(int index) {
    currentPriceIndex = index;
    price = priceList.at(index);
    // A locked button keeps its blank label; UnlockItem writes the price when its time comes.
    if (button->interactable) ChangeButtonPriceText(priceLabel());
}

void RandomOfferButton::ChangePrice(float changeAmount) {
    if (std::exchange(isDiscounted_, true)) return;
    // The list changes as well, so that later draws keep the new prices; the base call only
    // reaches price, which is a copy of one entry.
    for (int& entry : priceList) entry = engine::ToInt(static_cast<float>(entry) * changeAmount);
    ShopItemButton::ChangePrice(changeAmount);
}

void RandomOfferButton::BuyItem() {
    if (isClicking || !button->interactable || priceList.empty()) return;
    // Has to come before TryPurchase, whose Purchase may draw a new currentItem. The offer is
    // uncovered even if the money then falls short.
    ShowCurrentItem();
    TryPurchase();
}

void RandomFishButton::Describe(Schema<RandomFishButton>& schema) {
    schema.Extends<RandomOfferButton>();
    ENGINE_FIELDS(schema, fishSprite, fishPrefabs, posColor, fishImage);
}

// The result indexes both fishSprite and fishPrefabs, so all three lists must keep the same order.
// StarGuppy gives 4, and an unknown name gives 0, just like SmallGuppy.
int RandomFishButton::NameToIndex(std::string_view fishName) {
    static constexpr std::array<std::string_view, 13> names{
        "SmallGuppy", "MediumGuppy", "LargeGuppy",   "KingGuppy",     "StarGuppy",    "Carnivore", "Glintmaw",
        "Chompette",  "Shellgnash",  "SmallBreeder", "MediumBreeder", "LargeBreeder", "Megamaw"};
    const auto* found = std::ranges::find(names, fishName);
    return found == names.end() ? 0 : static_cast<int>(found - names.begin());
}

void RandomFishButton::SetUp(int slot, std::vector<std::string> names, const std::vector<int>& weights,
                             const std::vector<int>& prices, bool freeUnlock, bool defaultFirstBuy) {
    // Names and weights must line up, because the index from DrawByWeight is used on this list.
    fishList = std::move(names);
    SetUpLists(slot, weights, prices, freeUnlock);
    buttonItemImage->Get<engine::Text>()->color = posColor.at(slot);
    // A default first buy skips both draws and offers the first name at the first price.
    if (!defaultFirstBuy) return RandomItem();
    Offer(0);
    UsePrice(0);
}

void RandomFishButton::Offer(int listIndex) {
    // This is a NameToIndex value and not a position in fishList, so Purchase can use it on
    // fishPrefabs directly.
    currentItem = NameToIndex(fishList.at(listIndex));
    fishImage->sprite = fishSprite.at(currentItem);
}

void RandomFishButton::RandomItem() {
    Offer(DrawByWeight());
    DrawPrice();
}

void RandomFishButton::ShowCurrentItem() {
    buttonItemImage->SetActive(false);
    fishImage->object().SetActive(true);
}

void RandomFishButton::HideCurrentItem() {
    buttonItemImage->SetActive(true);
    fishImage->object().SetActive(false);
}

void RandomFishButton::Purchase() {
    Tank().BoughtItem(price, id);
    Tank().AddFish(fishPrefabs.at(currentItem));
    RandomItem();
}

void RandomFoodItemButton::Describe(Schema<RandomFoodItemButton>& schema) {
    schema.Extends<RandomOfferButton>();
    ENGINE_FIELDS(schema, foodSprite, foodQualityImage, foodQuantityText);
}

bool RandomFoodItemButton::canBuyFoodQuality() { return Tank().foodLv < GamePlayController::maxFoodLv; }

bool RandomFoodItemButton::canBuyFoodQuantity() { return Tank().foodLimited < GamePlayController::maxFoodLimited; }

void RandomFoodItemButton::SetUp(int slot, const std::vector<int>& weights, const std::vector<int>& prices,
                                 bool freeUnlock) {
    // The weights go in by the values of quality and quantity, so the drawn index is itself the
    // offer.
    SetUpLists(slot, {weights.at(quality), weights.at(quantity)}, prices, freeUnlock);
    RandomItem();
}

void RandomFoodItemButton::RandomItem() {
    if (maxLevel) return;
    // The weights matter only while both upgrades are open; when one is left, it is offered
    // whatever its weight.
    currentItem = !canBuyFoodQuality() ? quantity : canBuyFoodQuantity() ? DrawByWeight() : quality;
    DrawPrice();
}

// Pictures what the next purchase would reach: the first sprite at food level 1, and x4 at a limit
// of 3 if the maximum allows it. An empty offer equals neither constant, so both pictures are
// hidden.
void RandomFoodItemButton::Show(std::optional<int> offer) {
    foodQualityImage->sprite = foodSprite.at(Tank().foodLv == 1 ? 0 : 1);
    foodQuantityText->text = "x" + std::to_string(std::min(Tank().foodLimited + 1, GamePlayController::maxFoodLimited));
    buttonItemImage->SetActive(!offer);
    foodQualityImage->object().SetActive(offer == quality);
    foodQuantityText->object().SetActive(offer == quantity);
}

void RandomFoodItemButton::ShowCurrentItem() {
    if (!maxLevel) Show(currentItem);
}

void RandomFoodItemButton::HideCurrentItem() {
    if (canBuyFoodQuality() && canBuyFoodQuantity()) return Show(std::nullopt);
    // With one upgrade left there is nothing to guess, so it replaces the question mark, and it is
    // the one RandomItem would pick.
    if (canBuyFoodQuality() || canBuyFoodQuantity()) return Show(canBuyFoodQuality() ? quality : quantity);
    MaxItemLevel();
}

void RandomFoodItemButton::Purchase() {
    if (currentItem == quantity && canBuyFoodQuantity()) ++Tank().foodLimited;
    if (currentItem == quality && canBuyFoodQuality()) ++Tank().foodLv;
    Tank().BoughtItem(price, id);
    if (canBuyFoodQuality() || canBuyFoodQuantity()) {
        // Changes currentItem but not the picture, which stays on the bought upgrade until
        // HideCurrentItem.
        RandomItem();
    } else {
        MaxItemLevel();
    }
}

}  // namespace Tanko
