#pragma once

#include "engine/render/Sprite.h"
#include "tanko/Common.h"

namespace Tanko {

class FreeMoneyButton;
class ShopItemButton;
class UnlockAllItemButton;

/// The shop bar: fills its slots from the level, unlocks them, and hands ad rewards to the button that asked.
/// Child 0 is the row of pipes between the slots, child 1 the row of slots.
class ShopItemManager : public Component {
public:
    static constexpr float disableAdsButtonTime = 5;

    std::vector<Ref<ShopItemButton>> shopItemButtons;  ///< By slot; empty where the level has no item.
    Ref<FreeMoneyButton> freeMoneyButton;
    Ref<UnlockAllItemButton> unlockAllItemButton;
    int maxSlot = 0;
    int guppyCurrentHighestLevel = 0;
    int breederCurrentHighestLevel = 0;
    std::vector<bool> isBought;
    std::vector<engine::Sprite> pipeSprites;  ///< Locked, then unlocked.

    static void Describe(Schema<ShopItemManager>& schema);

    void SetupShopItemPanel();
    void UpdateFishLevel(FishName fishName, int level);
    void BoughtItem(int pos);
    void CollectMoney(MoneyType type);

    bool IsUnlockable(const std::string& unlockCondition) const;
    void CheckUnlockItemCondition();
    /// With `canRelock` the conditions stay, so that `ResetUnlockCondition` can take it back.
    void UnlockAllItems(bool canRelock);
    void ResetUnlockCondition();
    bool UnlockableItemAvailable() const;
    void ShowPipe(int slot, bool unlocked);

    void ChangePrice(float changeAmount, bool includeEggPrice);
    void ResetPrice();

    int _requestAdsButtonIndex() const { return requestAdsButtonIndex; }
    void ShowAds(int buttonIndex) { requestAdsButtonIndex = buttonIndex; }
    void DelayAfterWatchedAds();

private:
    void PlaceButton(int slot, const std::string& itemName);
    std::vector<Ref<ShopItemButton>> placedButtons() const;

    int requestAdsButtonIndex = 0;
};

}  // namespace Tanko
