#pragma once

#include "data/tanko/PocketFishData.h"
#include "engine/render/Sprite.h"
#include "tanko/level/GamePlayController.h"

namespace Tanko {

class Fish;
class GunManager;

/// Runs the pocket tank, which is stored whenever the player leaves it and rebuilt when they return.
class PocketFishTankController : public GamePlayController {
public:
    /// The index of `_ShowAds` that asks for a better gun; any other calls an alien.
    static constexpr int gunAd = 1;

    /// Where the pending save leads; this scene itself while there is none.
    SceneName targetScene = SceneName::PocketFish_Main;
    Ref<Object> upgradeGunPanel;
    Ref<GunManager> gunManager;
    Template carnivorePrefab;
    Template guppyLv1Prefab, guppyLv2Prefab, guppyLv3Prefab, kingGuppyPrefab, breederLv2Prefab, breederLv3Prefab;
    Template statusIconPrefab;  ///< Child 0 shows the direction of the change, child 1 the mood.
    Template virtualFishInfoTextPrefab;
    Template fishLooks;
    std::vector<engine::Sprite> statusIcons;  ///< By `FishStatus`.
    engine::Sprite plusIcon, minusIcon;
    Ref<Object> _virtualFishInfoTexts;
    std::vector<Template> moneyPrefabs;  ///< By `MoneyType`.
    Ref<engine::Button> alienButton;
    std::vector<Ref<Fish>> fishPurchased;  ///< In the order of their records.
    Sound statusUpClip, statusDownClip;

    static void Describe(Schema<PocketFishTankController>& schema);

    using GamePlayController::AddFish;
    using GamePlayController::AddPet;

    void FeedFish(Vec2 position) override;
    void MoneyChanged(int mone) override;
    void BulletLevelUp(int bulletLevel) override;
    void StatusChange(FishStatus status, Vec2 pos, bool isUp) override;
    /// Drops one piece of live food for a hungry fish that takes no pellets.
    void _FeedSpecialFood();

    /// Writes everything in the tank into the save, in memory.
    void UpdatePocketFishSaveData(bool saveAlien);
    void _Store() { ChangeScene(SceneName::PocketFish_FishStore); }
    void _FishCollection() { ChangeScene(SceneName::PocketFish_FishCollection); }
    void _AreaSetup() { ChangeScene(SceneName::PocketFish_AreaSetup); }
    void _PetSelect() { ChangeScene(SceneName::PetSelect); }
    void _ReturnMainMenu() override { ChangeScene(SceneName::MainMenu); }
    void SavePlayerDataResult(bool isSuccess) override;
    void _InternetErrorPanel_TryagainButton() override;

    void _ShowHideUpgradeGunPanel(bool showPanel);
    void _ShowAds(int buttonIndex) override;
    void WatchedAds() override;
    void FailedLoadAds() override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFocusChanged(bool hasFocus) override;

    void SetupTheme() override;
    void AddDefaultFish() override;
    void AddPet() override;

private:
    Object& AddFish(const std::shared_ptr<PocketFish_FishPurchasedData>& fishInfo, bool showFishNameToggle,
                    bool showCoinsCollectedToggle, bool allowDropCoinToggle);
    void AddFish(const PocketFish_FishData& fishInfo);
    Object& AddPet(const PetData& petData);
    void AddSavedMoney();
    void AddSavedFood();
    void AddLabel(Object& fish, float offsetY, std::string text, bool isFishName);
    const Template& TemplateOf(const PocketFish_FishPurchasedData& fishInfo) const;
    Vec2 PlaceOf(const PocketFish_FishData& fishInfo) const;

    void ChangeScene(SceneName scene);
    void Save();
    void ShowLateFailure();
    void PayCoinsInFlight();

    bool isRestored_ = false;
    bool failedWhileAway_ = false;  ///< The save made as the window lost focus failed, and is still to be shown.
};

/// The running pocket tank. Throws in any other scene.
inline PocketFishTankController& PocketTank() { return *GamePlayController::Instance.As<PocketFishTankController>(); }

}  // namespace Tanko
