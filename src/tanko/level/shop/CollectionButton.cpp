/*
 * Runs the goal counter of a level that is won by collecting. CollectMoney lowers the matching
 * count in GameData::levelData, wins when no count is left above zero, and otherwise queues a
 * finished quota for its celebration. One coroutine, guarded by isPlayingAnimation, empties that
 * queue and then turns the display to the first open quota. Taps turn the display too, at a price
 * of 0.
 */
#include "tanko/level/shop/CollectionButton.h"

#include "data/tanko/GameData.h"
#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"

namespace Tanko {
namespace {

constexpr float celebrationHalf = 1;  ///< Seconds lit, and then as many dimmed.
constexpr float nextQuotaSeconds = 0.5F;

std::vector<int>& Counts() { return GameData::levelData->collectQuanlity; }

int KindOf(int quota) { return engine::Index(GameData::levelData->collectItemList.at(quota)); }

/// The first quota still to be met, from `start` on and round again.
std::optional<int> OpenQuota(int start) {
    const int count = static_cast<int>(Counts().size());
    // Starting at 2 with three quotas visits 2, 0 and 1. The modulo also admits a start equal to
    // the count, which BuyItem passes from the last quota.
    for (int quota = start; quota < start + count; ++quota) {
        if (Counts()[quota % count] > 0) return quota % count;
    }
    return std::nullopt;
}

}  // namespace

void CollectionButton::Describe(Schema<CollectionButton>& schema) {
    schema.Extends<ShopItemButton>();
    ENGINE_FIELDS(schema, itemImages, itemColors, buttonItemImage, buttonIconText, buttonClearText, collectDoneClip,
                  unlockButtonClip);
}

void CollectionButton::SetUpQuotas(int slot) {
    SetUp(slot, 0, false);
    // Marked as maxed so that UnlockItem and RelockItem leave the button alone, and so that
    // dimming it does not set the animator's Locked state.
    maxLevel = true;
    currentItem = 0;
    UpdateCurrentItem();
    ChangeButtonInteractable(true);
}

void CollectionButton::UpdateCurrentItem() {
    buttonItemImage->sprite = itemImages.at(KindOf(currentItem));
    buttonIconText->color = buttonPriceText->color = itemColors.at(KindOf(currentItem));
    buttonPriceText->text = std::to_string(Counts().at(currentItem));
}

void CollectionButton::CollectMoney(MoneyType type) {
    const auto& kinds = GameData::levelData->collectItemList;
    const int quota = static_cast<int>(std::ranges::find(kinds, type) - kinds.begin());
    if (quota == std::ssize(kinds) || Counts().at(quota) < 1) return;
    const int left = --Counts()[quota];
    if (quota == currentItem) buttonPriceText->text = std::to_string(left);
    if (left > 0) return;
    // Tested before queueing, so the quota that completes the level wins at once, without a
    // celebration.
    if (!OpenQuota(0)) return Tank().Win();
    collectDoneList.push_back(quota);
    // A running routine picks up the new entry by itself; a second one would celebrate the same
    // front entry and pop twice.
    if (!std::exchange(isPlayingAnimation, true)) Start(CollectItemDone());
}

Routine CollectionButton::CollectItemDone() {
    // Quotas can finish during the pause that ends this loop, so the queue is looked at again
    // before the flag is cleared.
    while (!collectDoneList.empty()) {
        for (; !collectDoneList.empty(); collectDoneList.pop_front()) co_await Celebrate(collectDoneList.front());
        const std::optional<int> next = OpenQuota(0);
        // Nothing is open when the last count ran out while a celebration was playing.
        if (!next) break;
        currentItem = *next;
        UpdateCurrentItem();
        GamePlayHelper::PlaySound(unlockButtonClip);
        ChangeButtonInteractable(true);
        buttonClearText->object().parent()->SetActive(false);
        co_await engine::Seconds(nextQuotaSeconds);
    }
    isPlayingAnimation = false;
}

Routine CollectionButton::Celebrate(int quota) {
    buttonItemImage->sprite = itemImages.at(KindOf(quota));
    buttonClearText->color = itemColors.at(KindOf(quota));
    buttonClearText->object().parent()->SetActive(true);
    ChangeButtonInteractable(true);
    GamePlayHelper::PlaySound(collectDoneClip);
    co_await engine::Seconds(celebrationHalf);
    ChangeButtonInteractable(false);
    co_await engine::Seconds(celebrationHalf);
}

void CollectionButton::BuyItem() {
    if (isClicking || isPlayingAnimation) return;
    Tank().BoughtItem(0, id);
    // The search comes round to the current quota last, so a sole open quota stays on show.
    currentItem = OpenQuota(currentItem + 1).value_or(currentItem);
    UpdateCurrentItem();
}

}  // namespace Tanko
