/*
 * Binds the store's buttons to the offers in the save: fish, food and backgrounds. Each kind
 * supplies a price and a reference to its stored purchase moment, from which the shared base
 * derives when the lock opens. Setting up a button fills in its picture and then locks or unlocks
 * it by the clock. Unlocking is also where a food or background offer that no longer fits is
 * replaced, so the save can change there without a purchase.
 */
#include "tanko/scenes/pocket/StoreButtons.h"

#include "data/tanko/GameData.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tanko/scenes/pocket/FishLooks.h"
#include "tanko/scenes/pocket/PocketFishStoreController.h"
#include "tanko/scenes/pocket/StoreOffers.h"

namespace Tanko {
namespace {

constexpr platform::Ticks lockSpan = 6 * platform::ticksPerHour;

PocketFishData& Save() { return *GameData::pocketFishData; }

}  // namespace

void StoreButton::Describe(Schema<StoreButton>& schema) {
    schema.Extends<TimedOffer>();
    ENGINE_FIELDS(schema, priceText);
}

platform::Ticks StoreButton::opensAt() const { return purchaseDay() + lockSpan; }

platform::Ticks StoreButton::lockTime() const { return lockSpan; }

// `purchaseDay()` returns a reference, so this changes the save data in memory; nothing is written
// to disk here.
void StoreButton::RestartLock(platform::Ticks start) { purchaseDay() = start; }

void StoreButton::UnlockItem() {
    priceText->text = std::to_string(price());
    TimedOffer::UnlockItem();
}

void StoreButton::LockItem() {
    priceText->text.clear();
    TimedOffer::LockItem();
}

void PocketFishStoreButton::Describe(Schema<PocketFishStoreButton>& schema) {
    schema.Extends<StoreButton>();
    ENGINE_FIELDS(schema, fishAni);
    ENGINE_HANDLERS(schema, BuyItem);
}

void PocketFishStoreButton::Init(PocketFishStoreController& store, int index) {
    storeController = store;
    buttonIndex = index;
    // Must be set before `LockUnlessDue`, which reads the purchase moment and the price through
    // it. A regular index needs `storeItems` to be present and to hold that place, or the lookup
    // throws.
    itemInfo = index == specialIndex ? Save().storeItem_specialFish : Save().storeItems.value().at(index);
    fishAni->ChangeFish(*itemInfo);
    LockUnlessDue();
}

void PocketFishStoreButton::BuyItem() {
    if (storeController) storeController->BuyFish(buttonIndex);
}

void PocketFishStoreButton_UpgradeFood::Describe(Schema<PocketFishStoreButton_UpgradeFood>& schema) {
    schema.Extends<StoreButton>();
    ENGINE_FIELDS(schema, foodLvImage, foodQuantityText, foodSprites);
}

platform::Ticks& PocketFishStoreButton_UpgradeFood::purchaseDay() const { return Save().storeItem_food->purchaseDay; }

int PocketFishStoreButton_UpgradeFood::price() const { return Save().storeItem_food->GetPurchasePrice(); }

void PocketFishStoreButton_UpgradeFood::Init() {
    UpdateUI();
    LockUnlessDue();
}

void PocketFishStoreButton_UpgradeFood::UnlockItem() {
    int& foodLevel = Save().storeItem_food->foodLevel;
    // Level 0 offers one more pellet. If the limit has been reached by the time the offer opens, a
    // kind of food takes its place, written through the reference into the save. The picture is
    // updated afterwards for that reason.
    if (foodLevel <= 0 && !StoreOffers::HasRoomForMoreFood()) foodLevel = StoreOffers::RandomOtherFoodKind();
    UpdateUI();
    StoreButton::UnlockItem();
}

void PocketFishStoreButton_UpgradeFood::UpdateUI() {
    const int kind = Save().storeItem_food->foodLevel;
    foodQuantityText->object().SetActive(kind <= 0);
    // Shows the quantity after the purchase: with 3 pellets now, the label reads "x4".
    foodQuantityText->text = "x" + std::to_string(Save().currentFoodQuantity + 1);
    foodLvImage->object().SetActive(kind > 0);
    if (kind > 0) foodLvImage->sprite = foodSprites.at(kind - 1);
}

void BtnPurchaseBackground::Describe(Schema<BtnPurchaseBackground>& schema) {
    schema.Extends<StoreButton>();
    ENGINE_FIELDS(schema, storeController, areaSamples, buttonImage);
    ENGINE_HANDLERS(schema, BuyItem);
}

platform::Ticks& BtnPurchaseBackground::purchaseDay() const { return Save().backgroundPurchaseDay; }

void BtnPurchaseBackground::RandomBackground() {
    std::vector<int> unowned;
    for (int area = 0; area < GameData::maxArea; ++area) {
        if (!Save().backgroundState.at(area)) unowned.push_back(area);
    }
    if (unowned.empty()) {
        // The full count is the sign by which `UpdateButtonInfo` hides the button.
        Save().backgroundPurchased = GameData::maxArea;
    } else {
        // The remainder keeps the draw inside the list: with areas 1 and 2 left, a draw of 2 gives
        // place 0, which is area 1.
        Save().storeItems_BackgroundIndex = unowned[engine::Random::Int(0, GameData::maxArea) % std::ssize(unowned)];
    }
}

void BtnPurchaseBackground::UpdateButtonInfo() {
    if (Save().backgroundPurchased >= GameData::maxArea) {
        Save().backgroundPurchased = GameData::maxArea;
        return object().SetActive(false);
    }
    buttonImage->sprite = areaSamples.at(Save().storeItems_BackgroundIndex);
    LockUnlessDue();
}

void BtnPurchaseBackground::UnlockItem() {
    // An area that is already owned is swapped for another before the offer opens.
    // `UpdateButtonInfo` may then come back here, but the new area is not owned, so it goes no
    // deeper; with none left it hides the button instead.
    if (!Save().backgroundState.at(Save().storeItems_BackgroundIndex)) return StoreButton::UnlockItem();
    RandomBackground();
    UpdateButtonInfo();
}

void BtnPurchaseBackground::BuyItem() {
    if (storeController->BuyBackground(price())) UpdateButtonInfo();
}

}  // namespace Tanko
