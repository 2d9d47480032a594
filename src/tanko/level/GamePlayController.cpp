/*
 * Sets a tank level up and keeps its edges matched to the screen. OnCreate claims the shared
 * Instance and subscribes to events, then OnFirstFrame loads the level data, measures the water,
 * and fills the tank before theme, music and title are applied. Boss levels branch off in two
 * places: their fish already stand in the scene and are only activated, and their theme starts in
 * battle mode. After that, each frame handles the pointer and advances the level time.
 */
#include "tanko/level/GamePlayController.h"

#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "data/testing/TestingController.h"
#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "tanko/aliens/EnemiesSpawner.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/Theme.h"
#include "tanko/level/Volumes.h"
#include "tanko/level/fish/FishBound.h"
#include "tanko/level/hud/WarningText.h"
#include "tanko/level/items/Bullet.h"
#include "tanko/level/shop/ShopItemManager.h"

namespace Tanko {
namespace {

constexpr int bossBackground = 5;
/// Whatever stands at the tank's lower edge reaches this far into the ground, and so touches it.
constexpr float groundOverlap = 0.01F;

}  // namespace

void GamePlayController::Describe(Schema<GamePlayController>& schema) {
    ENGINE_FIELDS(schema, _Fishes, _DeadFishes, _Foods, _KettuFoods, _Coins, _SpecialMoney, _Enemies, _EnemyWeapons,
                  _Pets, _Pets_Garvoth, warningText, ground, MoneyText, fishPrefabs, Food, bullet, blood, smoke);
    ENGINE_FIELDS(schema, money, foodLv, foodLimited, superFoodQuantity, feedStarPotion, bulletLv, bulletDamage,
                  currentMode, hasWobbel, activeFishCount, time, tank_minX, tank_maxX, tank_minY, tank_maxY);
    ENGINE_FIELDS(schema, battleMusic, buyClip, notEnoughMoneyClip, coinClip, feedClip, shootingClip,
                  shootingFailedClip, clickClip, explosionClip, chompClip);
    ENGINE_FIELDS(schema, pausePanel, adsErrorPanel, loadingAdsPanel, confirmExitPanel, internetErrorPanel, kavimPanel,
                  savingDataPanel);
    // The shop manager belongs to the optional fields because the pocket tank runs without one.
    ENGINE_OPTIONAL(schema, shopItemManager, petPrefabs, musicSlider, soundSlider, moneyAnimator, currentLevel, BGMusic,
                    gameOverPanel, warningPanel, watchAdsSuccessfulPanel, winClip, gameOverClip, popupClip);
    ENGINE_HANDLERS(schema, _TryAgainButton, _ReturnMainMenu, _InternetErrorPanel_TryagainButton,
                    _InternetErrorPanel_ContinueButton, _ShowHidePausePanel, _ShowHideWarningPanel,
                    _ShowHideConfirmExitPanel, _ShowHideKavimPanel, _ShowAds, _ShowLoadingAdsPanel,
                    _HideLoadingAdsPanel, _HideAdsErrorPanel, _RetryShowAds, _ShowHideWatchAdsSuccessfulPanel,
                    _ChangedMusicVol, _ChangedSoundVol, _QuitButton);
}

void GamePlayController::OnCreate() {
    MakeInstance();
    ChangeParameter();
    foodLimited = 1;
    SetUpQuillfenAds();
    subscriptions_.push_back(
        GameManager::OnSavePlayerDataResult.Subscribe([this](bool isSuccess) { SavePlayerDataResult(isSuccess); }));
}

// A second controller destroys its own object and returns before subscribing here, so the first
// keeps Instance and one Back press is not handled twice.
void GamePlayController::MakeInstance() {
    if (Instance) return object().Destroy();
    Instance = this;
    enemiesSpawner = Get<EnemiesSpawner>();
    subscriptions_.push_back(GameManager::OnBackKey.Subscribe([this] { _ShowHideConfirmExitPanel(true); }));
    subscriptions_.push_back(engine::Screen::reshaped().Subscribe([this] { FollowScreenShape(); }));
}

void GamePlayController::ChangeParameter() {
    if (!TestingController::instance) return;
    Parameters values = TestingController::instance->testingData->GetParameter_Bullet();
    if (values.empty()) values = bullet->Get<Bullet>()->GetParameter();
    // Padding makes both indices below valid and marks absent values as unchanged. A list of {5}
    // sets damgePerShot to 5 and leaves damgeUpPerLevel as it was.
    values.resize(2, keepParameter);
    if (values[0] != keepParameter) damgePerShot = engine::ToInt(values[0]);
    if (values[1] != keepParameter) damgeUpPerLevel = engine::ToInt(values[1]);
}

// The order matters: the level data must be loaded before AddDefaultFish reads it, the edges must
// be measured before pets and fish are placed between them, and the shop panel is set up before
// fish levels are reported to it.
void GamePlayController::OnFirstFrame() {
    GameData::LoadLevelData();
    ModifyTankSize();
    shopItemManager->SetupShopItemPanel();
    BulletLevelUp(0);
    AddPet();
    AddDefaultFish();
    shopItemManager->CheckUnlockItemCondition();
    if (enemiesSpawner) enemiesSpawner->Init();
    Init();
    ShowLevelInstructionsPanel();
    // The opening banner is shown last, once Init has written the title into it.
    currentLevel->Child(0).SetActive(true);
}

void GamePlayController::OnFrame() {
    MouseController();
    time += Time::delta();
}

void GamePlayController::ModifyTankSize() {
    const engine::Bounds water = Get<engine::Rect>()->worldBounds();
    tank_minX = water.min.x;
    tank_maxX = water.max.x;
    tank_maxY = water.max.y;
    // The floor is the top of the ground, less a small overlap. With the water's lower edge at -5
    // and ground 1.2 high, tank_minY becomes -3.81.
    tank_minY = water.min.y + ground->bounds().size().y - groundOverlap;
}

// The edges are measured first, since the bounds are then fitted to the new sides.
void GamePlayController::FollowScreenShape() {
    ModifyTankSize();
    for (const auto& bound : engine::Scenes::FindAll<FishBound>()) bound->FitTankSides();
}

// SetupTheme chooses BGMusic, so it has to run before PlayMusic.
void GamePlayController::Init() {
    SetupTheme();
    Volumes::Restore(musicSlider, soundSlider);
    MoneyCollector = engine::Scenes::Find("Money Icon");
    MoneyChanged(0);
    PlayMusic(BGMusic);
    ChangeTimeScale(1, true);
}

void GamePlayController::PlayMusic(Sound music) {
    GameManager::MusicAudio->clip = music;
    GameManager::MusicAudio->Play();
}

void GamePlayController::SetupTheme() {
    if (GamePlayHelper::IsBossLevel()) {
        Theme::ShowPicture(bossBackground);
        BGMusic = {};
        SetTitle("Final boss");
        currentMode = Mode::Battle;
        // Boss fish never pass through AddFish, which does the counting elsewhere, so their number
        // is taken from the children of _Fishes.
        activeFishCount = _Fishes->childCount();
        return;
    }
    ApplyTheme(Theme::OfTank(GameManager::currentTank));
    // Tank 2, level 3 gives "Stage 2-3".
    SetTitle("Stage " + std::to_string(GameManager::currentTank) + "-" + std::to_string(GameManager::currentLevel));
}

void GamePlayController::ApplyTheme(int number) {
    Theme::ShowBackground(number);
    BGMusic = Sound::Load("_Tanko/Sound/" + GamePlayHelper::ArtFolder() + "/BG Tank " + std::to_string(number));
}

void GamePlayController::SetTitle(const std::string& title) {
    // Both copies of the title, the banner and the small label, receive the same text.
    for (const auto& label : currentLevel->children()) label->GetInChildren<engine::Text>(true)->text = title;
}

void GamePlayController::AddDefaultFish() {
    if (GamePlayHelper::IsBossLevel()) {
        for (const auto& fish : _Fishes->children()) fish->SetActive(true);
        return;
    }
    const LevelData& level = *GameData::levelData;
    // The two lists run in parallel, and the quantity list must be at least as long as the names,
    // or at() throws. A quantity of 2 adds two fish but reports level 1 to the shop once.
    for (std::size_t i = 0; i < level.defaultFishes_name.size(); ++i) {
        for (int n = 0; n < level.defaultFishes_quantity.at(i); ++n) AddFish(level.defaultFishes_name[i]);
        shopItemManager->UpdateFishLevel(level.defaultFishes_name[i], 1);
    }
}

void GamePlayController::AddPet() {
    // No selection at all is allowed and leaves the tank without chosen pets.
    if (!GameData::selectedPets) return;
    for (const PetName pet : *GameData::selectedPets) AddPet(pet, Theme::OfTank(GameManager::currentTank));
}

// Only levels 1-1 and 2-2 of adventure mode open a tutorial panel.
void GamePlayController::ShowLevelInstructionsPanel() {
    if (GameManager::gameplayMode != GamePlayMode::Adventure) return;
    const std::pair level{GameManager::currentTank, GameManager::currentLevel};
    if (level == std::pair{1, 1}) ShowLevelInstructionsPanel("InstructionsPanel_Tank1_1");
    if (level == std::pair{2, 2}) ShowLevelInstructionsPanel("InstructionsPanel_Tank2_2");
}

}  // namespace Tanko
