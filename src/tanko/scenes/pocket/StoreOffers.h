#pragma once

#include "data/tanko/PocketFishData.h"

/// Rolls what the store sells. A new offer is open.
namespace Tanko::StoreOffers {

std::shared_ptr<PocketFish_StoreItemInfo> RandomStoreItemFish(bool isColorFish);
std::shared_ptr<PocketFish_StoreItemInfo> RandomStoreItemSpecialFish();
std::shared_ptr<PocketFish_StoreItemInfo_UpgradeFood> RandomStoreItemFood();

bool HasRoomForMoreFood();
/// A kind of food, from 1, other than the one in use.
int RandomOtherFoodKind();

}  // namespace Tanko::StoreOffers
