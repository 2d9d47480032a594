/*
 * Plays the shop of one tank level by tapping its buttons and then reading the tank's money, food,
 * gun and fish. SetUp quiets the level and fills the purse, so that prices and locks decide what a
 * tap buys. Buttons are reached by slot through the shop manager's list, and Place swaps another
 * kind of button into the spare slot for the tests that need one. Growth of the fish is reported
 * by hand with UpdateFishLevel instead of being waited for.
 */
#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Earshot.h"
#include "tanko/TankTest.h"
#include "tanko/aliens/EnemiesSpawner.h"
#include "tanko/level/shop/AdButtons.h"
#include "tanko/level/shop/CollectionButton.h"
#include "tanko/level/shop/ItemButtons.h"
#include "tanko/level/shop/RandomButtons.h"

namespace Tanko {
namespace {

/// Level 1-4 sells guppies, both food upgrades, carnivores, the gun and the egg.
class ShopTest : public TankTest {
protected:
    // The values are indices into the shop's list of buttons, so their order has to match the
    // order of the buttons in the level.
    enum Slot { guppy, quality, quantity, carnivore, spare, gun, egg };

    void SetUp() override {
        OpenLevel({.level = 4});
        // The spawner's routines are stopped before the mode is set, so that they do not start an
        // attack in the middle of a purchase.
        if (const auto spawner = Tank().Get<EnemiesSpawner>()) spawner->StopAllRoutines();
        Tank().currentMode = Mode::Warning;  // Nothing starves meanwhile.
        Tank().MoneyChanged(100000);
    }

    static ShopItemManager& Shop() { return *Tank().shopItemManager; }
    static std::string Label(int slot) { return ShopItem(slot)->buttonPriceText->text; }
    static bool IsOpen(int slot) { return ShopItem(slot)->button->interactable; }

    void Buy(int slot, int times = 1) {
        // The tap is made whether or not the button is open or the item affordable. Tests use this
        // to show that a closed or sold out button takes no money.
        for (int i = 0; i < times; ++i) TapAt(ShopItem(slot)->position());
    }

    void WatchAd(Ref<ShopItemButton> button) {
        TapAt(button->position());
        WaitForText("Thank you!");
        Press("OK");
    }

    /// Puts a button that the level lacks into its spare slot.
    template <class Button>
    Ref<Button> Place(const std::string& name) {
        const Template item = GamePlayHelper::LoadTemplate("ShopItemButtons/" + name + "Button");
        // The new button also replaces the list entry, since ShopItem, and with it Label, IsOpen
        // and Buy, finds buttons through that list. The caller still has to call SetUp on it.
        const auto button = Instantiate(item, Shop().object().Child(1, spare)).template Get<Button>();
        Shop().shopItemButtons.at(spare) = button;
        return button;
    }
};

TEST_F(ShopTest, ItemsOpenByGrowthAndByPurchase) {
    EXPECT_TRUE(IsOpen(guppy));
    // The carnivore is still locked, so this tap leaves the two starting fish as they were. A
    // guppy of level 2 opens the food quality, one of level 3 the carnivore, and buying the
    // carnivore opens the egg.
    Buy(carnivore);
    EXPECT_EQ(Tank()._Fishes->childCount(), 2);
    Shop().UpdateFishLevel(FishName::Guppy, 2);
    EXPECT_TRUE(IsOpen(quality) && !IsOpen(carnivore));
    Shop().UpdateFishLevel(FishName::Guppy, 3);
    EXPECT_FALSE(IsOpen(egg));
    const int before = Tank().money;
    Buy(carnivore);
    EXPECT_EQ(Tank().money, before - ShopItem(carnivore)->price);
    EXPECT_TRUE(IsOpen(egg));

    // One coin too few: the count stays at 3, the two starting fish and the carnivore.
    Tank().money = ShopItem(guppy)->price - 1;
    Buy(guppy);
    EXPECT_EQ(Tank()._Fishes->childCount(), 3);
}

TEST_F(ShopTest, EggPiecesSoundAsPurchasesAndFillTheEggAndTheLastOneWinsTheLevelOnce) {
    Shop().UnlockAllItems(false);
    const auto picture = [] {
        return ShopItem(egg)->Get<MoneyItemButton>()->buttonItemImage.As<engine::Image>()->sprite.name();
    };
    // Listening starts after the unlocking, because the list of names below is compared as a whole
    // and must hold nothing but the two purchases.
    const Earshot heard;
    // A third more of the egg with each piece, never the whole egg before the last one.
    EXPECT_THAT(picture(), testing::EndsWith("#egg0"));
    Buy(egg);
    EXPECT_THAT(picture(), testing::EndsWith("#egg1"));
    Buy(egg);
    EXPECT_THAT(picture(), testing::EndsWith("#egg2"));
    EXPECT_EQ(heard.names, (std::vector<std::string>{"_Tanko/Sound/Effects/Buy", "_Tanko/Sound/Effects/Buy"}));
    Buy(egg);
    // The third piece has already won the level, so neither call may add a second win or turn it
    // into a loss.
    Tank().Win();
    Tank().GameOver();
    EXPECT_EQ(heard.Count("_Tanko/Sound/Effects/Win"), 1);
    EXPECT_EQ(heard.Count("_Tanko/Sound/Effects/GameOver"), 0);
}

TEST_F(ShopTest, ALoanOfItemsAndADiscountCanBeTakenBack) {
    ShopItem(quality)->price = 100;
    ShopItem(quantity)->price = 76;
    const int guppyPrice = ShopItem(guppy)->price;
    const int eggPrice = ShopItem(egg)->price;
    // The discount is given while both food upgrades are still locked, and a locked label stays
    // empty. Once they open, 100 * 0.8 reads 80 and 76 * 0.8 = 60.8 is rounded to 61, while the
    // egg keeps its full price.
    Shop().ChangePrice(0.8F, false);
    EXPECT_EQ(Label(quality), "");
    Shop().UnlockAllItems(true);
    EXPECT_EQ(Label(quality), "80");
    EXPECT_EQ(Label(quantity), "61");
    EXPECT_EQ(Label(egg), std::to_string(eggPrice));

    Shop().ResetPrice();
    Shop().ResetUnlockCondition();
    EXPECT_EQ(Label(guppy), std::to_string(guppyPrice));
    EXPECT_FALSE(IsOpen(quality) || IsOpen(egg));
}

TEST_F(ShopTest, FoodUpgradesEndInMaxAndInSuperFood) {
    Shop().UnlockAllItems(false);
    Buy(quantity, 9);
    EXPECT_EQ(Tank().foodLimited, 9);
    EXPECT_EQ(Label(quantity), "Max");

    Buy(quality, 2);
    WatchAd(ShopItem(quality));
    // The purse is emptied so that what the next tap sets off cannot have been paid for with
    // money.
    Tank().money = 0;
    TapAt({0, 0});
    WaitForText("Super food (29)");
    EXPECT_FALSE(IsOpen(quality));
}

TEST_F(ShopTest, TheGunCostsMoneyThenAds) {
    Shop().UnlockAllItems(false);
    Buy(gun, 5);
    EXPECT_EQ(Tank().bulletDamage, 150);
    const int money = Tank().money;
    for (int level = 6; level <= 10; ++level) {
        // An ad closes the ad buttons for a while, so each round first waits until the gun can be
        // tapped again. The five ads take the gun from level 6 to 10 without changing the money.
        Wait(5.2F);
        WatchAd(ShopItem(gun));
        EXPECT_EQ(Tank().bulletLv, level);
        EXPECT_FALSE(IsOpen(gun));
    }
    EXPECT_EQ(Tank().money, money);
    EXPECT_EQ(Label(gun), "Auto Fire");
    WaitForText("Rapid Fire!");
}

TEST_F(ShopTest, AnAdRewardsTheButtonThatAskedAndLocksThemAll) {
    const int money = Tank().money;
    WatchAd(Shop().freeMoneyButton);
    EXPECT_EQ(Tank().money, money + GameData::levelData->adsRewardMoney);
    // The egg is still closed because the ad paid for money and not for the other button's
    // unlocking. That other button is locked too until the wait below is over.
    EXPECT_FALSE(IsOpen(egg) || Shop().unlockAllItemButton->button->interactable);
    Wait(5.2F);
    WatchAd(Shop().unlockAllItemButton);
    EXPECT_TRUE(IsOpen(egg));
}

TEST_F(ShopTest, AFailedAdCanBeRetried) {
    const int money = Tank().money;
    Script("ads skipped");
    Press("Get free");
    WaitForText("No reward");
    EXPECT_EQ(Tank().money, money);
    // The scripted outcome stays in force until it is replaced, so it has to change before Retry
    // asks for another ad.
    Script("ads finished");
    Press("Retry");
    WaitForText("Thank you!");
    EXPECT_GT(Tank().money, money);
}

TEST_F(ShopTest, ARandomItemStaysHiddenUntilItsConditionIsMet) {
    GameData::levelData->unlockCondition.at(spare) = "KingGuppy";
    const auto potion = Place<ShopItemButton>("StarPotion");
    potion->SetUp(spare, 10, true);
    // Even unlocking everything leaves this item closed, as the first tap shows. Reporting a guppy
    // of level 4 meets the KingGuppy condition, and of the two taps after that just one is
    // charged, for 10.
    Shop().UnlockAllItems(true);
    Buy(spare);
    EXPECT_FALSE(Tank().feedStarPotion);
    Shop().UpdateFishLevel(FishName::Guppy, 4);
    const int money = Tank().money;
    Buy(spare, 2);
    EXPECT_TRUE(Tank().feedStarPotion && !potion->questionMark->object().active());
    EXPECT_EQ(Tank().money, money - 10);
}

TEST_F(ShopTest, QuotasAreShownInTurnAndTheLastOneWins) {
    GameData::levelData->collectItemList = {MoneyType::Silver, MoneyType::Gold};
    GameData::levelData->collectQuanlity = {3, 2};
    const auto quotas = Place<CollectionButton>("Collection");
    quotas->SetUpQuotas(spare);
    // The pearl does not count towards the silver quota, so 3 - 2 leaves 1. Of the next two silver
    // pieces the first clears the quota and the second is surplus, which must not reduce the gold
    // quota of 2 shown afterwards.
    for (const MoneyType type : {MoneyType::Silver, MoneyType::Pearl, MoneyType::Silver}) quotas->CollectMoney(type);
    EXPECT_EQ(Label(spare), "1");
    for (int i = 0; i < 2; ++i) quotas->CollectMoney(MoneyType::Silver);
    WaitForText("Clear!");
    Wait(2.6F);
    EXPECT_EQ(Label(spare), "2");
    for (int i = 0; i < 2; ++i) quotas->CollectMoney(MoneyType::Gold);
    EXPECT_EQ(GameManager::currentLevel, 5);
}

TEST_F(ShopTest, TheRandomFishButtonDrawsByWeightAndIsDiscountedOnce) {
    const auto button = Place<RandomFishButton>("RandomFish");
    button->SetUp(spare, 0, false);
    button->UnlockItem();
    Buy(spare);
    EXPECT_EQ(Tank()._Fishes->childCount(), 2) << "it has no lists yet";

    button->SetUp(spare, {"Megamaw", "Glintmaw"}, {0, 5}, {25, 15}, false, true);
    // The second call must change nothing. The shown price goes from 25 to 12.5 and is rounded to
    // 13, while the list cuts fractions off: 25 gives 12 and 15 gives 7.
    for (int i = 0; i < 2; ++i) button->ChangePrice(0.5F);
    EXPECT_EQ(button->price, 13);
    EXPECT_EQ(button->priceList, (std::vector{12, 7}));
    Buy(spare, 4);
    // Children 0 and 1 are the starting fish. The first sale gives the first name in spite of its
    // weight of 0, and the three later ones are drawn by weight, where 0 against 5 leaves just
    // Glintmaw.
    EXPECT_EQ(Tank()._Fishes->Child(2).Get<Fish>()->fishName, FishName::Megamaw);
    for (int i = 3; i < 6; ++i) EXPECT_TRUE(Tank()._Fishes->Child(i).HasTag("Glintmaw"));
}

TEST_F(ShopTest, TheRandomFoodButtonSellsBothUpgradesOut) {
    const auto button = Place<RandomFoodItemButton>("RandomFoodItem");
    button->SetUp(spare, {1, 1}, {10}, false);
    button->UnlockItem();
    // Which upgrade a purchase gives is left to chance, but ten of them exhaust both, so the end
    // state is the same in any order.
    Buy(spare, 10);
    EXPECT_EQ(std::pair(Tank().foodLv, Tank().foodLimited), std::pair(3, 9));
    EXPECT_EQ(Label(spare), "Max");
}

}  // namespace
}  // namespace Tanko
