#pragma once

#include <deque>

#include "engine/render/Sprite.h"
#include "tanko/level/shop/ShopItemButton.h"

namespace Tanko {

/// Counts the quotas of a Collect level down in the level's own data, and shows one of them at a time.
class CollectionButton : public ShopItemButton {
public:
    std::vector<engine::Sprite> itemImages;  ///< By `MoneyType`, as are the colours.
    std::vector<engine::Color> itemColors;
    Ref<engine::Image> buttonItemImage;
    Ref<engine::Text> buttonIconText;
    Ref<engine::Text> buttonClearText;  ///< Its parent is the overlay for a finished quota.
    Sound collectDoneClip, unlockButtonClip;
    int currentItem = 0;
    bool isPlayingAnimation = false;

    static void Describe(Schema<CollectionButton>& schema);

    void SetUpQuotas(int slot);
    void CollectMoney(MoneyType type);
    /// Turns to the next open quota.
    void BuyItem() override;

private:
    void UpdateCurrentItem();
    Routine CollectItemDone();
    Routine Celebrate(int quota);

    std::deque<int> collectDoneList;
};

}  // namespace Tanko
