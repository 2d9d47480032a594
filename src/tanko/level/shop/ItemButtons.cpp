/*
 * Sells the fixed items of the shop. MoneyItemButton::BuyItem sorts each tap into ignored, still
 * locked, paid by ad or paid with money, and only the last goes through TryPurchase to the
 * subclass's Purchase; ad rewards come back through WatchedAds. Subclasses bend that path with
 * Refuses and CostsAnAd. Progress is kept partly in Tank(), for food and the star potion, and
 * partly in the button itself, for the gun and the egg.
 */
#include "tanko/level/shop/ItemButtons.h"

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/hud/WarningText.h"
#include "tanko/pets/Harro.h"

namespace Tanko {
namespace {

constexpr const char* watchAdLabel = "Watch AD";
constexpr int superFoodPerAd = 30;
constexpr int eggPieces = 3;
constexpr float rapidFireHintSeconds = 4;
constexpr engine::Color adOrange = ColorOfBytes(247, 158, 48);
constexpr engine::Color superFoodRed = ColorOfBytes(255, 0, 0);
constexpr float superFoodOutline = 4;  ///< Red alone is lost on the dark badge.

}  // namespace

void MoneyItemButton::Describe(Schema<MoneyItemButton>& schema) {
    schema.Extends<ShopItemButton>();
    ENGINE_FIELDS(schema, buttonItemImage);
}

void MoneyItemButton::BuyItem() {
    if (isClicking || Refuses()) return;
    // Being interactable does not make a random item buyable: while its slot's condition is open,
    // a tap only plays the refusal sound.
    if (isRandomItem && HasOpenCondition()) {
        GamePlayHelper::PlaySound(Tank().notEnoughMoneyClip);
    } else if (CostsAnAd()) {
        ShowAds();
    } else {
        TryPurchase();
    }
}

void MoneyItemButton::SetupRandomButtonImage() {
    if (!isRandomItem || !questionMark) return;
    buttonItemImage->object().SetActive(!HasOpenCondition());
    questionMark->object().SetActive(HasOpenCondition());
}

void MoneyItemButton::ShowItemImage(engine::Sprite sprite) { buttonItemImage.As<engine::Image>()->sprite = sprite; }

void AddFishButton::Describe(Schema<AddFishButton>& schema) {
    schema.Extends<MoneyItemButton>();
    ENGINE_FIELDS(schema, fish);
}

void AddFishButton::Purchase() {
    Tank().BoughtItem(price, id);
    Tank().AddFish(fish);
}

void FoodQualityButton::Describe(Schema<FoodQualityButton>& schema) {
    schema.Extends<MoneyItemButton>();
    ENGINE_FIELDS(schema, Foodlv3, superFood, watchAdsText);
}

void FoodQualityButton::SetUp(int slot, int itemPrice, bool isRandom) {
    maxItemLevel = GamePlayController::maxFoodLv;
    MoneyItemButton::SetUp(slot, itemPrice, isRandom);
}

// The base would refuse for good at the top level. Here taps count again once the super food is
// used up, and CostsAnAd then turns them into an ad request.
bool FoodQualityButton::Refuses() const { return maxLevel && Tank().superFoodQuantity > 0; }

void FoodQualityButton::Purchase() {
    Tank().foodLv = std::min(Tank().foodLv + 1, maxItemLevel);
    Tank().BoughtItem(price, id);
    // Set directly and not through MaxItemLevel, which would write Max and disable a button that
    // still has super food to offer.
    maxLevel = Tank().foodLv == maxItemLevel;
    ShowItemImage(maxLevel ? superFood : Foodlv3);
}

// From the top level on, this rewrites label and state on every run, so a change made to them
// elsewhere does not last. With 12 left the label reads Super food (12) in red and the button is
// disabled; at 0 it offers an ad.
void FoodQualityButton::OnFrame() {
    if (Tank().foodLv < maxItemLevel) return;
    const int left = Tank().superFoodQuantity;
    watchAdsText->object().parent()->SetActive(true);
    watchAdsText->text = left > 0 ? "Super food (" + std::to_string(left) + ")" : watchAdLabel;
    watchAdsText->color = left > 0 ? superFoodRed : adOrange;
    watchAdsText->outline = left > 0 ? superFoodOutline : 0;
    button->dims = false;
    ChangeButtonInteractable(left <= 0);
}

void FoodQualityButton::DelayAfterWatchedAds(float delayTime) {
    // At the top level OnFrame governs the button, so no cooldown is started.
    if (Tank().foodLv < maxItemLevel) MoneyItemButton::DelayAfterWatchedAds(delayTime);
}

void FoodQualityButton::WatchedAds() {
    if (Tank().foodLv >= maxItemLevel) Tank().superFoodQuantity = superFoodPerAd;
}

void FoodQuantityButton::SetUp(int slot, int itemPrice, bool isRandom) {
    maxItemLevel = GamePlayController::maxFoodLimited;
    MoneyItemButton::SetUp(slot, itemPrice, isRandom);
    ShowNextQuantity();
}

void FoodQuantityButton::Purchase() {
    Tank().foodLimited = std::min(Tank().foodLimited + 1, maxItemLevel);
    Tank().BoughtItem(price, id);
    if (Tank().foodLimited < maxItemLevel) {
        ShowNextQuantity();
    } else {
        MaxItemLevel();
    }
}

void FoodQuantityButton::ShowNextQuantity() {
    // Names the limit that the next purchase will reach: x2 while the limit is 1.
    buttonItemImage.As<engine::Text>()->text = "x" + std::to_string(Tank().foodLimited + 1);
}

void UpgradeGunButton::Describe(Schema<UpgradeGunButton>& schema) {
    schema.Extends<MoneyItemButton>();
    ENGINE_FIELDS(schema, itemImages, watchAdsText);
}

void UpgradeGunButton::SetUp(int slot, int itemPrice, bool isRandom) {
    maxItemLevel = GamePlayController::maxBulletLv;
    bulletLevel = 0;
    MoneyItemButton::SetUp(slot, itemPrice, isRandom);
}

void UpgradeGunButton::UpgrageGun() {
    // The level is raised first, so the first upgrade passes 1 on and shows itemImages.at(1). At
    // the top the picture is left alone, so the list needs no entry for that level.
    Tank().BulletLevelUp(++bulletLevel);
    if (bulletLevel < maxItemLevel) ShowItemImage(itemImages.at(bulletLevel));
}

void UpgradeGunButton::Purchase() {
    UpgrageGun();
    Tank().BoughtItem(price, id);
    // Buying level 5 makes CostsAnAd true, and the label changes here from a price to the ad
    // offer.
    if (CostsAnAd()) ChangeButtonPriceText(watchAdLabel);
}

void UpgradeGunButton::WatchedAds() {
    // Below lastMoneyLevel an ad merely unlocks the button; from that level on, each ad grants an
    // upgrade.
    if (!CostsAnAd()) return MoneyItemButton::WatchedAds();
    UpgrageGun();
    if (bulletLevel < maxItemLevel) return;
    MaxItemLevel();
    Tank().warningText->ShowInstructionText("Hold down mouse button for Rapid Fire!", rapidFireHintSeconds);
}

std::string UpgradeGunButton::priceLabel() const { return CostsAnAd() ? watchAdLabel : MoneyItemButton::priceLabel(); }

// The ad label works as a switch: it turns on watchAdsText and leaves the price text untouched.
// Once maxLevel is set, other texts come out as Auto Fire, including the Max from MaxItemLevel and
// the blank from the cooldown.
void UpgradeGunButton::ChangeButtonPriceText(const std::string& newText) {
    watchAdsText->SetActive(newText == watchAdLabel);
    if (newText == watchAdLabel) return;
    buttonPriceText->text = maxLevel ? "Auto Fire" : newText;
    if (maxLevel) buttonPriceText->color = engine::Color::White();
}

void UpgradeGunButton::DelayAfterWatchedAds(float delayTime) {
    if (CostsAnAd()) {
        Start(DisableGunButtonTemporarily(delayTime));
    } else {
        MoneyItemButton::DelayAfterWatchedAds(delayTime);
    }
}

Routine UpgradeGunButton::DisableGunButtonTemporarily(float delay) {
    // Set without ChangeButtonInteractable, so the animator does not take the cooldown for a lock.
    button->interactable = false;
    ChangeButtonPriceText("");
    co_await engine::Seconds(delay);
    // Tested after the wait, because the level and the pets can change meanwhile. A gun at the top
    // stays disabled, and so does one whose condition is open while no Harro is found.
    if (bulletLevel >= maxItemLevel || (HasOpenCondition() && !Tank().FindPet<Harro>())) co_return;
    ChangeButtonInteractable(true);
    ChangeButtonPriceText(watchAdLabel);
}

void EggButton::Describe(Schema<EggButton>& schema) {
    schema.Extends<MoneyItemButton>();
    ENGINE_FIELDS(schema, itemImages, Egglevel);
}

void EggButton::SetUp(int slot, int itemPrice, bool isRandom) {
    maxItemLevel = eggPieces;
    Egglevel = 0;
    MoneyItemButton::SetUp(slot, itemPrice, isRandom);
}

void EggButton::Purchase() {
    ++Egglevel;
    Tank().BoughtItem(price, id);
    // Pieces one and two show images 0 and 1. The third has no image: it sets maxLevel, which
    // makes Refuses turn down further taps, and wins.
    if (Egglevel < maxItemLevel) return ShowItemImage(itemImages.at(Egglevel - 1));
    maxLevel = true;
    Tank().Win();
}

bool StarPotionButton::Refuses() const { return Tank().feedStarPotion; }

void StarPotionButton::Purchase() {
    // Refuses reads this flag, so no second potion is sold while it is set.
    Tank().feedStarPotion = true;
    Tank().BoughtItem(price, id);
}

}  // namespace Tanko
