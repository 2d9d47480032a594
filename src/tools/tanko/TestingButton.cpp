/*
 * Gives developers shortcuts for changing saved progress, steering a running tank and watching its
 * state. Handlers that edit the player data save it at once, and those that touch the shells also
 * refresh the menu's figure. Handlers that act on the tank go straight to the running game and
 * save nothing. The button bar and the performance display both register themselves with
 * TestingController when they are created; it also holds the alien level and passes on the heights
 * at which guide lines are drawn.
 */
#include "tools/tanko/TestingButton.h"

#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "data/tanko/TankoData.h"
#include "data/testing/TestingController.h"
#include "engine/content/Schema.h"
#include "engine/render/Line.h"
#include "engine/ui/Text.h"
#include "shell/GameMergeManager.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/aliens/EnemiesSpawner.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/menu/MainMenuController.h"

namespace Tanko {
namespace {

// Kavim has its own unlock flag and its own upgrade button, so the handlers for all pets need its
// index to leave it out.
constexpr int kavimIndex = engine::Index(PetName::Kavim);

PlayerData& Player() { return *GameData::playerData; }

}  // namespace

void TestingButton::Describe(Schema<TestingButton>& schema) {
    schema.Extends<ButtonBar>();
    ENGINE_OPTIONAL(schema, mainMenuController);
    ENGINE_HANDLERS(schema, _SelectLevel, _ModifyParameter, _ResetPlayerData, _UnlockPet, _UnlockBonusPet, _UnlockKavim,
                    _ResetUnlockPet, _UpgradeAllPet, _UpgradeKavim, _ResetUpgradePet);
    ENGINE_HANDLERS(schema, _ChangeShellsValue, _ResetShellsValue, _StartSpawnAlien, _AddEnemy, _ChangeAlienLv,
                    _AddFish, _MoneyButton);
}

// The level starts at 1 whenever the bar is created, so a level chosen earlier does not carry
// over.
void TestingButton::OnCreate() {
    ButtonBar::OnCreate();
    if (const auto tools = TestingController::instance) {
        tools->testingButton = this;
        tools->alienLevel = 1;
    }
}

// Button 0 is slow motion at 0.25 and any other number is the speed itself, so button 4 plays at
// 4. Sound and music take the same factor as their pitch, which keeps them in step with the game.
void TestingButton::SetSpeed(int button) {
    constexpr float slowMotion = 0.25F;
    const float speed = button == 0 ? slowMotion : static_cast<float>(button);
    GameManager::SoundAudio->pitch = speed;
    GameManager::MusicAudio->pitch = speed;
    Tank().ChangeTimeScale(speed, true);
}

void TestingButton::_SelectLevel() { GameManager::LoadScene("[SelectLevel]"); }

void TestingButton::_ModifyParameter() { GameManager::LoadScene("[ModifyParameter]"); }

// Both saves come after the fresh values are assigned, so the blank data is what gets written. The
// shells are refreshed after that, so that an open menu shows the new amount.
void TestingButton::_ResetPlayerData() {
    GameData::DeleteTankoData_Local();
    // In place, as it is the bundle that gets saved.
    Player() = PlayerData();
    *GameData::pocketFishData = PocketFishData();
    GameData::ModifyPlayerDataChanges();
    GameData::SavePlayerData();
    GameData::SavePocketFishData();
    RefreshShells();
    constexpr int artSetNotOffered = -3;
    GameData::SetChangeAssetValue(artSetNotOffered);
    GameMergeManager::InitGameNameValue();
}

// Does not save by itself: _UnlockBonusPet saves the same player data, the new pet count included.
// Kavim stays as it was, since its flag is set only by _UnlockKavim.
void TestingButton::_UnlockPet() {
    Player().unlockedPets = GameData::maxUnlockedPet;
    _UnlockBonusPet();
}

void TestingButton::_UnlockBonusPet() {
    Player().unlocked_BonusPets.fill(true);
    GameData::SavePlayerData();
}

void TestingButton::_UnlockKavim() {
    Player().unlocked_Kavim = true;
    GameData::SavePlayerData();
}

void TestingButton::_ResetUnlockPet() {
    Player().unlockedPets = 0;
    Player().unlocked_Kavim = false;
    Player().unlocked_BonusPets.fill(false);
    GameData::SavePlayerData();
}

// Skips Kavim, which _UpgradeKavim handles; _ResetUpgradePet clears the upgrades of both.
void TestingButton::_UpgradeAllPet() {
    for (int pet = 0; pet < PlayerData::petCount; ++pet) {
        if (pet != kavimIndex) Player().upgradePet[pet] = true;
    }
    GameData::SavePlayerData();
}

void TestingButton::_UpgradeKavim() {
    Player().upgradePet[kavimIndex] = true;
    GameData::SavePlayerData();
}

void TestingButton::_ResetUpgradePet() {
    Player().upgradePet.fill(false);
    GameData::SavePlayerData();
}

// The amount is added, so a negative one takes shells away. No lower limit is applied here.
void TestingButton::_ChangeShellsValue(int shells) {
    Player().shells += shells;
    GameData::SavePlayerData();
    RefreshShells();
}

// Adds the negated balance, so 120 shells change by -120 to 0, and the save and refresh come with
// it.
void TestingButton::_ResetShellsValue() { _ChangeShellsValue(-Player().shells); }

// The menu is optional in the schema, so a bar placed where there is none still changes the shells
// and just has no figure to update.
void TestingButton::RefreshShells() const {
    if (mainMenuController) mainMenuController->_UpdateShellsValue();
}

// Does nothing in modes other than Normal, whereas _AddEnemy has no such condition.
void TestingButton::_StartSpawnAlien() {
    if (Tank().currentMode == Mode::Normal) Tank().enemiesSpawner->SpawnEnemiesImmediately();
}

void TestingButton::_AddEnemy(int enemyIndex) { Tank().enemiesSpawner->AddEnemy(enemyIndex); }

void TestingButton::_ChangeAlienLv(Ref<Object> buttonText) {
    const auto tools = TestingController::instance;
    if (!tools) return;
    // Switches between two levels: 1 becomes 2, and anything above 1 goes back to 1.
    tools->alienLevel = tools->alienLevel > 1 ? 1 : tools->alienLevel + 1;
    buttonText->Get<engine::Text>()->text = "Lv." + std::to_string(tools->alienLevel);
}

void TestingButton::_AddFish(const std::string& fishTemplate) { Tank().AddFish(Template::Load(fishTemplate)); }

void TestingButton::_MoneyButton(int money) { Tank().MoneyChanged(money); }

void TestingGameplayPerformance::Describe(Schema<TestingGameplayPerformance>& schema) {
    ENGINE_FIELDS(schema, linePrefab);
}

void TestingGameplayPerformance::OnCreate() {
    const auto tools = TestingController::instance;
    if (!tools) return;
    tools->testingGameplayPerformance = this;
    // The callback captures this, so the subscription must not outlive the component.
    guideLines_ = tools->OnGuideLine.Subscribe([this](float y) { DrawLine(y); });
}

// Spans 20 units to each side of x = 0, so y = 3 gives a line from (-20, 3) to (20, 3). Each call
// creates another line and leaves the earlier ones in place.
void TestingGameplayPerformance::DrawLine(float y) {
    constexpr float reach = 20;
    Instantiate(linePrefab, object()).Get<engine::Line>()->points = {{-reach, y}, {reach, y}};
}

void TestingGameplayPerformance::OnLateFrame() {
    namespace OverlayText = Tools::OverlayText;
    if (!TestingController::instance || !GamePlayController::Instance) return;
    OverlayText::Show(1, "Fish: " + std::to_string(Tank().activeFishCount));
    OverlayText::Show(2, "Time: " + std::to_string(engine::ToInt(Tank().time)));

    constexpr int healthWidth = 230;
    // Children without an Enemies component are skipped. The alien draws its own health, in the
    // overlay's colour and text size so that it matches the two rows above.
    for (const auto& child : Tank()._Enemies->childList()) {
        if (const auto alien = child->Get<Enemies>()) {
            alien->ShowHPValue({OverlayText::color, OverlayText::size()}, healthWidth,
                               engine::ToInt(OverlayText::lineHeight()));
        }
    }
}

}  // namespace Tanko
