/*
 * Carries what the shop buttons share: SetUp binds a button to its slot, UnlockItem and RelockItem
 * switch it, TryPurchase frames a sale, and DelayAfterWatchedAds starts the ad cooldown. The lock
 * is simply button->interactable, while maxLevel takes an item out of both locking and unlocking.
 * Subclasses supply Purchase and can override labels, ad rewards and random images. Conditions and
 * original prices are read from GameData::levelData by id.
 */
#include "tanko/level/shop/ShopItemButton.h"

#include "data/tanko/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/shop/ShopItemManager.h"

namespace Tanko {
namespace {

engine::Color QuestionMarkColor(int slot) {
    switch (slot) {
        case 1: return ColorOfBytes(252, 249, 69);
        case 2: return ColorOfBytes(41, 253, 46);
        case 3: return ColorOfBytes(45, 255, 254);
        default: return ColorOfBytes(253, 40, 252);
    }
}

}  // namespace

void ShopItemButton::Describe(Schema<ShopItemButton>& schema) {
    ENGINE_FIELDS(schema, id, price, maxLevel);
    ENGINE_OPTIONAL(schema, buttonPriceText, questionMark, adsButton);
    ENGINE_HANDLERS(schema, BuyItem, ShowAds);
}

void ShopItemButton::OnCreate() { button = Get<engine::Button>(); }

void ShopItemButton::SetUp(int slot, int itemPrice, bool isRandom) {
    id = slot;
    price = itemPrice;
    isRandomItem = isRandom;
    // The colour needs id and isRandomItem from above, and SetupRandomButtonImage must find the
    // mark of an item that is not random already dropped.
    ChangeQuestionMarkColor();
    SetupRandomButtonImage();
}

void ShopItemButton::ChangeQuestionMarkColor() {
    if (!questionMark) return;
    if (isRandomItem) {
        questionMark->color = QuestionMarkColor(id);
    } else {
        // The reference is emptied as well as the mark hidden, so later checks see an item without
        // one.
        std::exchange(questionMark, {})->object().SetActive(false);
    }
}

void ShopItemButton::ChangeButtonPriceText(const std::string& newText) { buttonPriceText->text = newText; }

void ShopItemButton::ChangeButtonInteractable(bool value) {
    button->interactable = value;
    // A completed item is disabled but not locked, so maxLevel has to be set before this runs.
    if (const auto animator = Get<engine::Animator>()) animator->SetBool("Locked", !value && !maxLevel);
}

// Needs id to be a real slot; the negative ids have no entry here.
bool ShopItemButton::HasOpenCondition() const { return GameData::levelData->unlockCondition.at(id).has_value(); }

bool ShopItemButton::CanUnlockItem(bool checkRandomItemUnlockCondition) const {
    // A random item can be interactable and still hidden, so the caller chooses whether a visible
    // mark counts as locked.
    const bool isHidden = checkRandomItemUnlockCondition && questionMark && questionMark->object().activeSelf();
    return !maxLevel && (!button->interactable || isHidden);
}

void ShopItemButton::UnlockItem() {
    if (!CanUnlockItem(isRandomItem)) return;
    ChangeButtonInteractable(true);
    SetupRandomButtonImage();
    // A random item whose condition is still open stays behind its mark, and its price is withheld
    // too.
    ChangeButtonPriceText(isRandomItem && HasOpenCondition() ? "" : priceLabel());
    Get<engine::Animator>()->SetTrigger("Unlock");
    Tank().shopItemManager->ShowPipe(id, true);
    engine::Ui::ClearSelection();
}

void ShopItemButton::RelockItem() {
    if (!button->interactable || maxLevel) return;
    ChangeButtonInteractable(false);
    ChangeButtonPriceText("");
    Tank().shopItemManager->ShowPipe(id, false);
}

void ShopItemButton::MaxItemLevel() {
    maxLevel = true;
    button->dims = false;  // It is complete, not locked, and its label is still to be read.
    ChangeButtonInteractable(false);
    ChangeButtonPriceText("Max");
}

void ShopItemButton::ChangePrice(float changeAmount) {
    // Rounds up: 75 at 0.5 is 37.5 and becomes 38. It starts from the current price, so repeated
    // changes compound until ResetPrice.
    SetPrice(engine::ToInt(std::ceil(static_cast<float>(price) * changeAmount)));
}

void ShopItemButton::ResetPrice() { SetPrice(GameData::levelData->shopItem_prices.at(id)); }

void ShopItemButton::SetPrice(int newPrice) {
    // Only a label that shows the old price is rewritten, so a blank or Max survives. The
    // comparison must come before price is overwritten.
    if (buttonPriceText->text == std::to_string(price)) buttonPriceText->text = std::to_string(newPrice);
    price = newPrice;
}

void ShopItemButton::TryPurchase() {
    // The BuyItem methods test this flag, so a tap that arrives during the purchase is ignored.
    isClicking = true;
    if (Tank().money < price) {
        NotEnoughMoney();
    } else {
        Purchase();
    }
    isClicking = false;
}

void ShopItemButton::NotEnoughMoney() { Tank().NotEnoughMoney(); }

void ShopItemButton::ShowAds() { Tank()._ShowAds(id); }

void ShopItemButton::DelayAfterWatchedAds(float delayTime) {
    if (adsButton && adsButton->active()) Start(DisableAdsButtonTemporarily(delayTime));
}

Routine ShopItemButton::DisableAdsButtonTemporarily(float delayTime) {
    const auto widget = adsButton->GetInChildren<engine::Button>();
    const auto countdown = adsButton->GetInChildren<engine::Slider>();
    widget->interactable = false;
    // With a delay of 4 the slider stands at 0.75 after one second. A delay of zero skips the
    // loop, and the division with it.
    for (float elapsed = 0; elapsed < delayTime; elapsed += Time::delta()) {
        countdown->SetValue(1 - elapsed / delayTime);
        co_await engine::NextFrame();
    }
    countdown->SetValue(0);
    widget->interactable = true;
}

}  // namespace Tanko
