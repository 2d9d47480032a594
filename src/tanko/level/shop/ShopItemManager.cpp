/*
 * Runs the shop bar of a level. SetupShopItemPanel has to come first, since it sizes the lists
 * kept by slot and finds the two ad buttons that later calls use. Purchases and new highest fish
 * levels are recorded here, and each one leads to a check of the unlock conditions. Those live in
 * the shared level data, not in the buttons: a filled one means that its slot still has something
 * to earn. Prices and ad rewards are passed on to the buttons.
 */
#include "tanko/level/shop/ShopItemManager.h"

#include "data/tanko/GameData.h"
#include "engine/content/Schema.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/shop/AdButtons.h"
#include "tanko/level/shop/CollectionButton.h"

namespace Tanko {
namespace {

constexpr int pipeRow = 0;
constexpr int slotRow = 1;

// Hands out a reference, so a reset() by the caller clears the condition in the level data itself.
std::optional<std::string>& ConditionOf(int slot) { return GameData::levelData->unlockCondition.at(slot); }

}  // namespace

void ShopItemManager::Describe(Schema<ShopItemManager>& schema) { ENGINE_FIELDS(schema, pipeSprites); }

void ShopItemManager::SetupShopItemPanel() {
    maxSlot = object().Child(slotRow).childCount();
    shopItemButtons.assign(maxSlot, {});
    isBought.assign(maxSlot, false);
    for (int slot = 0; slot < maxSlot; ++slot) {
        if (const auto& name = GameData::levelData->shopItem_name.at(slot)) PlaceButton(slot, *name);
    }
    freeMoneyButton = engine::Scenes::Find("FreeMoneyButton")->Get<FreeMoneyButton>();
    unlockAllItemButton = engine::Scenes::Find("UnlockAllItemButton")->Get<UnlockAllItemButton>();
    freeMoneyButton->SetUpReward(GameData::levelData->adsRewardMoney);
    unlockAllItemButton->SetUpOffer();
}

void ShopItemManager::PlaceButton(int slot, const std::string& itemName) {
    Object& holder = object().Child(slotRow, slot);
    holder.Child(0).Destroy();
    const Template item = GamePlayHelper::LoadTemplate("ShopItemButtons/" + itemName + "Button");
    const auto button = shopItemButtons.at(slot) = Instantiate(item, holder).Get<ShopItemButton>();
    // The Collection button works with quotas, so the price and random item of its slot are not
    // read.
    if (itemName == "Collection") {
        button.As<CollectionButton>()->SetUpQuotas(slot);
    } else {
        const LevelData& level = *GameData::levelData;
        button->SetUp(slot, level.shopItem_prices.at(slot), level.shopItem_randomItem.at(slot));
    }
}

std::vector<Ref<ShopItemButton>> ShopItemManager::placedButtons() const {
    auto placed = shopItemButtons;
    std::erase_if(placed, [](const Ref<ShopItemButton>& button) { return !button; });
    return placed;
}

void ShopItemManager::UpdateFishLevel(FishName fishName, int level) {
    // Conditions exist for these two fish only, so the levels of others are not kept.
    if (fishName != FishName::Guppy && fishName != FishName::Breeder) return;
    int& highest = fishName == FishName::Guppy ? guppyCurrentHighestLevel : breederCurrentHighestLevel;
    if (level <= highest) return;
    highest = level;
    CheckUnlockItemCondition();
}

void ShopItemManager::BoughtItem(int pos) {
    if (pos < 0 || pos >= maxSlot) return;
    isBought[pos] = true;
    CheckUnlockItemCondition();
}

void ShopItemManager::CollectMoney(MoneyType type) {
    // Needs the Collection button to be in the last slot.
    shopItemButtons.back().As<CollectionButton>()->CollectMoney(type);
}

// Decides by the text of the condition. "MediumGuppy" names the second size, so it needs a highest
// guppy level of at least 2. Other text counts by its last character, as a slot: one that ends in
// 3 asks whether slot 3 was bought. That is a single digit, and at() throws if the bar has no such
// slot.
bool ShopItemManager::IsUnlockable(const std::string& unlockCondition) const {
    if (unlockCondition.empty()) return true;
    int stage = 0;
    for (const std::string size : {"Small", "Medium", "Large", "King"}) {
        ++stage;
        if (unlockCondition == size + "Guppy") return guppyCurrentHighestLevel >= stage;
        if (unlockCondition == size + "Breeder") return breederCurrentHighestLevel >= stage;
    }
    return isBought.at(unlockCondition.back() - '0');
}

void ShopItemManager::CheckUnlockItemCondition() {
    bool anyUnlocked = false;
    for (const auto& button : placedButtons()) {
        auto& condition = ConditionOf(button->id);
        if (!condition || !IsUnlockable(*condition)) continue;
        // Once cleared, the condition is skipped by later checks, so the button is not unlocked
        // twice.
        condition.reset();
        button->UnlockItem();
        anyUnlocked = true;
    }
    if (anyUnlocked) unlockAllItemButton->CheckInteractableState();
}

void ShopItemManager::UnlockAllItems(bool canRelock) {
    for (const auto& button : placedButtons()) {
        if (!canRelock) ConditionOf(button->id).reset();
        button->UnlockItem();
    }
    unlockAllItemButton->CheckInteractableState();
}

void ShopItemManager::ResetUnlockCondition() {
    for (const auto& button : placedButtons()) {
        auto& condition = ConditionOf(button->id);
        if (!condition) continue;
        // What has been earned by now stays open for good; only the rest is locked again.
        if (IsUnlockable(*condition)) {
            condition.reset();
        } else {
            button->RelockItem();
        }
    }
    unlockAllItemButton->CheckInteractableState();
}

bool ShopItemManager::UnlockableItemAvailable() const {
    return std::ranges::any_of(placedButtons(), [](const auto& button) { return button->CanUnlockItem(true); });
}

void ShopItemManager::ShowPipe(int slot, bool unlocked) {
    // Pipes lie between slots, so slot 0 has none before it.
    if (slot > 0) object().Child(pipeRow, slot, 0).Get<engine::Image>()->sprite = pipeSprites.at(unlocked ? 1 : 0);
}

void ShopItemManager::ChangePrice(float changeAmount, bool includeEggPrice) {
    for (const auto& button : placedButtons()) {
        // In a bar of 7 slots the last has id 6, and its price changes only with includeEggPrice.
        if (includeEggPrice || button->id < maxSlot - 1) button->ChangePrice(changeAmount);
    }
}

void ShopItemManager::ResetPrice() {
    for (const auto& button : placedButtons()) button->ResetPrice();
}

void ShopItemManager::DelayAfterWatchedAds() {
    auto buttons = placedButtons();
    buttons.emplace_back(freeMoneyButton);
    buttons.emplace_back(unlockAllItemButton);
    for (const auto& button : buttons) button->DelayAfterWatchedAds(disableAdsButtonTime);
    for (const auto& button : buttons) {
        // The reward goes by the id that ShowAds stored, which may be that of a slot or of an ad
        // button.
        if (button->id == requestAdsButtonIndex) button->WatchedAds();
    }
}

}  // namespace Tanko
