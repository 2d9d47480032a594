/*
 * Runs the live pocket tank on top of the common game play controller. OnCreate repairs and loads
 * the saved values, and OnFirstFrame rebuilds the tank from them, connects the spawner's events
 * and reports a save that failed late. After that, coins and gun levels are written straight into
 * the player's data as they change. An ad's reward depends on a flag in the gun manager, set when
 * the ad is requested and read once it has been watched.
 */
#include "tanko/scenes/pocket/PocketFishTankController.h"

#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "shell/ads/QuillfenAds.h"
#include "tanko/aliens/EnemiesSpawner.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/fish/Fish.h"
#include "tanko/level/items/Money.h"
#include "tanko/scenes/pocket/GunManager.h"
#include "tanko/scenes/pocket/PocketSettings.h"

namespace Tanko {
namespace {

using GamePlayHelper::PlaySound;

constexpr float statusIconRise = 0.5F;
constexpr float statusIconSeconds = 3;

}  // namespace

void PocketFishTankController::Describe(Schema<PocketFishTankController>& schema) {
    schema.Extends<GamePlayController>();
    ENGINE_FIELDS(schema, gunManager, carnivorePrefab, guppyLv1Prefab, guppyLv2Prefab, guppyLv3Prefab, kingGuppyPrefab,
                  breederLv2Prefab, breederLv3Prefab, statusIconPrefab, virtualFishInfoTextPrefab, fishLooks);
    ENGINE_FIELDS(schema, statusIcons, plusIcon, minusIcon, _virtualFishInfoTexts, moneyPrefabs, alienButton,
                  statusUpClip, statusDownClip);
    ENGINE_OPTIONAL(schema, upgradeGunPanel);
    ENGINE_HANDLERS(schema, _FeedSpecialFood, _Store, _FishCollection, _AreaSetup, _PetSelect,
                    _ShowHideUpgradeGunPanel);
}

void PocketFishTankController::OnCreate() {
    MakeInstance();
    PocketSettings::StoreMissingDefaults();
    ChangeParameter();

    PocketFishData& save = *GameData::pocketFishData;
    // At least one pellet must be allowed, since a limit of 0 would refuse every feeding.
    foodLimited = save.currentFoodQuantity = std::max(save.currentFoodQuantity, 1);
    // Level 1 is the lowest, because feeding looks up Food at the level minus one.
    foodLv = save.currentFoodLv = std::max(save.currentFoodLv, 1);
    GameData::selectedPets = save.selectedPets;
    // Levels must be current before OnFirstFrame adds the fish, whose templates are chosen by
    // level.
    for (const auto& record : save.fishPurchased) record->UpdateFishLevel();

    SetUpQuillfenAds();
    subscriptions_.push_back(
        GameManager::OnSavePocketFishDataResult.Subscribe([this](bool isSuccess) { SavePlayerDataResult(isSuccess); }));
}

void PocketFishTankController::OnFirstFrame() {
    ModifyTankSize();
    AddPet();
    AddDefaultFish();
    AddSavedMoney();
    AddSavedFood();
    Init();
    subscriptions_.push_back(
        enemiesSpawner->OnAlienButtonChanged.Subscribe([this](bool usable) { alienButton->interactable = usable; }));
    subscriptions_.push_back(
        enemiesSpawner->OnGunBubble.Subscribe([this](Vec2 at) { gunManager->CreateGunBubble(at); }));
    // Follows the two subscriptions above, so an event raised during this call already has its
    // handler.
    enemiesSpawner->Init();
    // Set only after fish, pets, money and food have been put back, so a half-built tank can be
    // told from a complete one.
    isRestored_ = true;
    // A save whose wait ran out, here or on the screen before, failed later.
    subscriptions_.push_back(GameManager::lateSaveFailure.Subscribe([this] { ShowLateFailure(); }));
    // The subscription hears only of failures from now on; one that is already due is shown here.
    if (GameManager::lateSaveFailure.isDue()) ShowLateFailure();
}

// Areas count from 0 and themes from 1, so area 0 uses theme 1.
void PocketFishTankController::SetupTheme() { ApplyTheme(PocketSettings::CurrentBackground() + 1); }

void PocketFishTankController::FeedFish(Vec2 position) {
    // Counts the pellets now in the water. With a limit of 2, a third is refused until one of them
    // is gone.
    if (_Foods->childCount() >= foodLimited) return;
    PlaySound(feedClip);
    Instantiate(Food.at(foodLv - 1), position, _Foods);
}

void PocketFishTankController::MoneyChanged(int mone) {
    // Losses are ignored here, so a negative amount changes neither the round's money nor the
    // shells.
    if (mone < 0) return;
    money += mone;
    GameData::playerData->shells += mone;
    MoneyText->text = std::to_string(GameData::playerData->shells);
}

void PocketFishTankController::BulletLevelUp(int bulletLevel) {
    GamePlayController::BulletLevelUp(bulletLevel);
    // Copies the level held after the base class has handled the change, not the argument.
    GameData::pocketFishData->bulletLv = bulletLv;
}

// Compares the fish that ask with the food already present and adds at most one piece a call. With
// two Shellgnash asking and one beetle present, 1 < 2 drops a beetle; the next call finds 2 < 2
// false and goes on to the stars.
void PocketFishTankController::_FeedSpecialFood() {
    const auto askers = [&](FishName kind) {
        return std::ranges::count_if(fishPurchased, [&](const Ref<Fish>& fish) {
            // An entry may be empty or inactive, which is tested before its kind is read.
            return fish && fish->object().active() && fish->fishName == kind && fish->RequestSpecialFeed();
        });
    };
    const auto feed = [&](MoneyType type) {
        return std::ranges::count(_SpecialMoney->GetAllInChildren<Money>(), type, &Money::type);
    };
    const auto prey = [&](FishName kind) {
        return std::ranges::count_if(_Fishes->GetAllInChildren<Fish>(), [&](const Ref<Fish>& fish) {
            // Fish that carry virtualFishData are not counted as prey.
            return fish->fishName == kind && !fish->virtualFishData;
        });
    };
    const auto drop = [&](MoneyType type) {
        const Vec2 top{engine::Random::Float(tank_minX, tank_maxX), tank_maxY};
        // Takes the Food layer in place of the template's own, as AddSavedMoney does for records
        // marked as fish food.
        Instantiate(moneyPrefabs.at(engine::Index(type)), top, _SpecialMoney).layer = engine::Index(LayerName::Food);
    };

    if (feed(MoneyType::Beetle) < askers(FishName::Shellgnash)) {
        drop(MoneyType::Beetle);
    } else if (feed(MoneyType::Star) < askers(FishName::Glintmaw)) {
        // Both kinds eat guppies, so their requests are added up before the guppies are counted
        // against them.
        drop(MoneyType::Star);
    } else if (prey(FishName::Guppy) < askers(FishName::Carnivore) + askers(FishName::Chompette)) {
        AddFish(FishName::Guppy);
    } else if (prey(FishName::Carnivore) < askers(FishName::Megamaw)) {
        AddFish(carnivorePrefab);
    }
}

void PocketFishTankController::StatusChange(FishStatus status, Vec2 pos, bool isUp) {
    Object& icon = Instantiate(statusIconPrefab, pos);
    icon.Child(0).Get<engine::SpriteRenderer>()->sprite = isUp ? plusIcon : minusIcon;
    icon.Child(1).Get<engine::SpriteRenderer>()->sprite = statusIcons.at(engine::Index(status));
    // The target is an absolute height, hence the icon's own y in the sum.
    engine::Tween::MoveY(icon, pos.y + statusIconRise, statusIconSeconds);
    PlaySound(isUp ? statusUpClip : statusDownClip);
}

void PocketFishTankController::_ShowHideUpgradeGunPanel(bool showPanel) {
    // The panel is optional in the schema, so a scene may lack it.
    if (upgradeGunPanel) _ShowHidePanel(upgradeGunPanel, showPanel);
}

void PocketFishTankController::_ShowAds(int buttonIndex) {
    // Tests and sets the flag in one step, so a second tap during an ad does nothing.
    if (std::exchange(isShowingAds, true)) return;
    _ShowLoadingAdsPanel();
    // A repeated request keeps the earlier flag, so the retry still earns the reward first asked
    // for.
    if (buttonIndex != repeatedAd) gunManager->isUpgradeGunAds = buttonIndex == gunAd;
    QuillfenAds::Instance->ShowReward(false);
}

void PocketFishTankController::WatchedAds() {
    _ShowHideWatchAdsSuccessfulPanel(true);
    _HideLoadingAdsPanel();
    _HideAdsErrorPanel();
    // An ad that was not for the gun calls an alien instead.
    if (!gunManager->_UpgradeGun()) enemiesSpawner->SpawnEnemies_VirtualMode();
}

void PocketFishTankController::FailedLoadAds() {
    _HideLoadingAdsPanel();
    ShowAdsErrorPanel();
}

}  // namespace Tanko
