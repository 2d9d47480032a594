/*
 * Passes the component classes of a tank level to the engine's registration call, grouped as
 * controller and panels, simple behaviours, fish, items, and shop buttons. The classes are
 * template arguments, not strings, so renaming or removing one without changing its entry here
 * stops the build.
 */
#include "tanko/level/Components.h"

#include "engine/content/Schema.h"
#include "tanko/level/Behaviours.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/Pet_Fish.h"
#include "tanko/level/fish/Breeder.h"
#include "tanko/level/fish/FishBound.h"
#include "tanko/level/fish/FloorFish.h"
#include "tanko/level/fish/Guppy.h"
#include "tanko/level/fish/Predators.h"
#include "tanko/level/hud/InstructionsPanel.h"
#include "tanko/level/hud/WarningText.h"
#include "tanko/level/items/Bullet.h"
#include "tanko/level/items/Food.h"
#include "tanko/level/items/Money.h"
#include "tanko/level/shop/AdButtons.h"
#include "tanko/level/shop/CollectionButton.h"
#include "tanko/level/shop/ItemButtons.h"
#include "tanko/level/shop/RandomButtons.h"
#include "tanko/level/shop/ShopItemManager.h"

namespace Tanko {

void RegisterLevelComponents() {
    engine::Register<GamePlayController, WarningText, InstructionsPanel, Pet_Fish>();
    engine::Register<DraggableObject, Shadow, AutoDestroyEffect, BubbleButtonEffect>();
    engine::Register<Fish, FishBound, Guppy, Breeder, Glintmaw, Chompette, Carnivore, Shellgnash, Megamaw>();
    // What drops, is fed or is fired shares one group, so Food and Bullet stand beside the kinds
    // of money.
    engine::Register<Money, Money_VirtualModeDropItem, Star, Beetle, Bomb, Snot, Food, StarPotion, Bullet>();
    // The shop's manager is registered together with its buttons, including the ones for random
    // items and free money.
    engine::Register<ShopItemManager, ShopItemButton, MoneyItemButton, AddFishButton, FoodQualityButton,
                     FoodQuantityButton, UpgradeGunButton, EggButton, StarPotionButton, CollectionButton,
                     FreeMoneyButton, UnlockAllItemButton, RandomFishButton, RandomFoodItemButton>();
}

}  // namespace Tanko
