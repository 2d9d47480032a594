#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "shell/ads/AdsScreen.h"
#include "tanko/Common.h"

namespace Tanko {

class EnemiesSpawner;
class Hemrick;
class ShopItemManager;
class WarningText;

/// Runs one tank level, and is the hub through which everything in the tank finds everything else.
class GamePlayController : public AdsScreen {
public:
    static constexpr int maxFoodLv = 3;
    static constexpr int maxFoodLimited = 9;
    static constexpr int maxBulletLv = 10;
    /// The indices of `_ShowAds` that name no shop button.
    static constexpr int repeatedAd = -1;
    static constexpr int endOfLevelAd = -10;

    static inline Ref<GamePlayController> Instance;

    Ref<Object> _Fishes, _DeadFishes, _Foods, _KettuFoods, _Coins, _SpecialMoney;
    Ref<Object> _Enemies, _EnemyWeapons, _Pets, _Pets_Garvoth;

    float tank_minX = 0, tank_maxX = 0, tank_minY = 0, tank_maxY = 0;

    int money = 0;
    int foodLv = 1;
    int foodLimited = 0;
    int superFoodQuantity = 0;
    bool feedStarPotion = false;
    int bulletLv = 0;
    int bulletDamage = 0;
    /// The gun's tunables, which only the developer tools look at.
    int damgePerShot = 0, damgeUpPerLevel = 0;
    Mode currentMode = Mode::Normal;
    /// Every alien is a Wobbel, so taps feed instead of shooting.
    bool hasWobbel = false;
    int activeFishCount = 0;
    bool isShowingAds = false;
    float time = 0;

    Ref<ShopItemManager> shopItemManager;  ///< The pocket tank has none.
    Ref<EnemiesSpawner> enemiesSpawner;
    Ref<WarningText> warningText;
    Ref<Collider> ground;
    Ref<engine::Slider> musicSlider, soundSlider;
    Ref<engine::Text> MoneyText;
    Ref<engine::Animator> moneyAnimator;
    Ref<Object> MoneyCollector;
    Ref<Object> currentLevel;  ///< Holds the title twice: the opening banner, then the small label.

    std::vector<Template> fishPrefabs;  ///< By `FishName`.
    std::vector<Template> petPrefabs;   ///< By `PetName`.
    std::vector<Template> Food;         ///< Levels 1 to 3, super food, star potion.
    Template bullet, blood, smoke;

    Sound BGMusic, battleMusic, buyClip, notEnoughMoneyClip, coinClip, feedClip;
    Sound shootingClip, shootingFailedClip, clickClip, explosionClip, chompClip;
    Sound winClip, gameOverClip;
    Sound popupClip;  ///< A tutorial panel opens by itself.

    Ref<Object> gameOverPanel, pausePanel, warningPanel, adsErrorPanel, watchAdsSuccessfulPanel, loadingAdsPanel;
    Ref<Object> confirmExitPanel, internetErrorPanel, kavimPanel, savingDataPanel;

    static void Describe(Schema<GamePlayController>& schema);

    // Inhabitants.

    /// The fish drops in from the top.
    Object& AddFish(FishName fishName);
    Object& AddFish(const Template& fish);
    Object& AddFish(FishName fishName, Vec2 pos);
    Object& AddFish(const Template& fish, Vec2 pos);
    /// `assetValue` is the number of the background, which decides where Quessa sits.
    virtual Object& AddPet(PetName petName, int assetValue);
    Object& AddPet(PetName petName, Vec2 pos);
    void Growth(Sound growthClip, int growthLevel, FishName fishName);
    void StartReleaseFish(std::vector<Ref<Object>> fishList, Ref<Hemrick> hemrick, Vec2 pos, bool playAnimation,
                          float speed);
    /// A bought fish's mood has changed; only the pocket tank has such fish.
    virtual void StatusChange(FishStatus /*status*/, Vec2 /*position*/, bool /*isUp*/) {}

    /// The first pet of that class under `_Pets`, and all of them.
    template <class Pet>
    Ref<Pet> FindPet() const {
        return _Pets->GetInChildren<Pet>();
    }
    template <class Pet>
    std::vector<Ref<Pet>> FindPets() const {
        return _Pets->GetAllInChildren<Pet>();
    }

    // Effects.

    void AddSmoke(Vec2 pos, bool playSound);
    void AddBlood(Vec2 pos, bool playSound);
    void AddEffect(const Template& effect, Vec2 pos, float duration, Sound soundClip = {});
    void StartFlashEffect(engine::Drawable& sr, float duration);
    void ShakeCamera();

    // Taps, food and the gun.

    void CollectMoney(Ref<Object> coin);
    virtual void FeedFish(Vec2 position);
    virtual void BulletLevelUp(int bulletLevel);
    /// Aliens are in the tank, and not only Wobbels.
    bool TapsShoot() const { return currentMode == Mode::Battle && !hasWobbel; }

    // Fight mode, money and the outcome.

    void ChangeMode(Mode mod, bool _hasWobbel);
    virtual void MoneyChanged(int mone);
    void BoughtItem(int price, int pos);
    void NotEnoughMoney();
    void FishDie();
    bool IsGameOver();
    void GameOver();
    virtual void Win();
    virtual void SavePlayerDataResult(bool isSuccess);
    virtual void _InternetErrorPanel_TryagainButton();
    virtual void _InternetErrorPanel_ContinueButton();
    virtual void _TryAgainButton();
    virtual void _ReturnMainMenu();

    // Panels.

    void ChangeTimeScale(float timeScale, bool rememberTimeScale);
    void ShowLevelInstructionsPanel(const std::string& panelName);
    void _CloseIntructionsPanelButton(Ref<Object> intructionsPanel);
    /// Time stands still while any object tagged "Panel" is shown.
    void _ShowHidePanel(Ref<Object> panel, bool showPanel);
    void _ShowHidePausePanel(bool showPanel) { _ShowHidePanel(pausePanel, showPanel); }
    void _ShowHideWarningPanel(bool showPanel) { _ShowHidePanel(warningPanel, showPanel); }
    void _ShowHideConfirmExitPanel(bool showPanel) { _ShowHidePanel(confirmExitPanel, showPanel); }
    void _ShowHideKavimPanel(bool showPanel);
    void _ChangedMusicVol();
    void _ChangedSoundVol();
    void _QuitButton();

    // Rewarded ads.

    virtual void _ShowAds(int buttonIndex);
    void WatchedAds() override;
    void FailedLoadAds() override;
    void _RetryShowAds();
    void _ShowLoadingAdsPanel() { _ShowHidePanel(loadingAdsPanel, true); }
    void _HideLoadingAdsPanel() { _ShowHidePanel(loadingAdsPanel, false); }
    void ShowAdsErrorPanel() { _ShowHidePanel(adsErrorPanel, true); }
    void _HideAdsErrorPanel();
    void _ShowHideWatchAdsSuccessfulPanel(bool showPanel);

protected:
    /// Event handlers, which end with the controller.
    std::vector<engine::Subscription> subscriptions_;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Becomes `Instance`, and takes the Back key and the spawner beside it.
    void MakeInstance();
    void ChangeParameter();
    void ModifyTankSize();
    /// After a resize the tank is as wide as the screen again, and what swims in it keeps to the new sides.
    void FollowScreenShape();
    void Init();
    virtual void SetupTheme();
    /// Shows background `number` and makes its tune the tank's music.
    void ApplyTheme(int number);
    virtual void AddDefaultFish();
    /// Places the chosen pets.
    virtual void AddPet();
    virtual void MouseController();

private:
    static constexpr float autoShootOff = -1;

    void ShowLevelInstructionsPanel();
    void SetTitle(const std::string& title);
    static void PlayMusic(Sound music);
    Routine ReleaseFish(std::vector<Ref<Object>> fishList, Ref<Hemrick> hemrick, Vec2 pos, bool playAnimation,
                        float speed);
    void HandleTap(Vec2 point);
    bool TapObject(Collider& hit, Vec2 point);
    void AutoFire();
    void Shoot(Collider& zone, Vec2 point);
    void AdvanceAdventure();
    void GoToNextScene();

    float autoShoot = autoShootOff;  ///< Seconds since the last automatic shot.
    float currentTimeScale = 1;
    bool hasWon_ = false;
    bool hasLeft_ = false;
};

/// The running tank. Throws when there is none.
inline GamePlayController& Tank() { return *GamePlayController::Instance; }

}  // namespace Tanko
