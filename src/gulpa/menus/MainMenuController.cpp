/*
 * Opens the main menu and carries out its buttons. The first frame shows the waiting notices,
 * starts the music and sets up the water before it adds the fish. A stored setting for each
 * notice's id keeps one that does not repeat from being shown again.
 */
#include "gulpa/menus/MainMenuController.h"

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "gulpa/menus/FishUIGroupsManager.h"
#include "gulpa/stage/PrefabManager.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "shell/GameMergeManager.h"
#include "shell/screens/NotificationPanel.h"

namespace Gulpa {

using namespace engine;

namespace {

// The growth is zero, and fields not named here keep the defaults of `FishData`.
FishData Decoration(FishName kind, int level, int most) {
    FishData rule;
    rule.fishName = kind;
    rule.fishLv = level;
    rule.maxNumber = most;
    rule.growthPoint = 0;
    return rule;
}

}  // namespace

void MainMenuController::Describe(Schema<MainMenuController>& schema) {
    schema.Extends<UIController>();
    ENGINE_FIELDS(schema, BGMusic, versionText, fishUIPrefabs, unlockTankoPanelPrefab);
    ENGINE_HANDLERS(schema, ShowMainMenuButtonText, HideMainMenuButtonText, NewGameButton_Click, AbilitiesButton_Click,
                    ExitButton_Click);
}

void MainMenuController::OnFirstFrame() {
    GameMergeManager::ShowUnlockPanel(unlockTankoPanelPrefab, object());
    versionText->text = "Ver" + platform::Device::AppVersion();
    // The flag is lowered only when there is a config, so a menu opened without one leaves the
    // notices to a later visit.
    if (GameMergeManager::gameConfig && GameManager::showNotification) {
        LoadAllNotifications();
        GameManager::showNotification = false;
    }
    GameManager::audioManager->PlayBackgroundMusic(BGMusic);
    fishManager = Get<FishUIGroupsManager>();
    // Sets the bounds before any group starts, as they are still zero here.
    fishManager->Init();
    AddUIFishes();
}

void MainMenuController::LoadAllNotifications() {
    const std::vector<Notification>& notices = GameMergeManager::gameConfig->notificationList;
    // Goes from the last notice to the first, so the first in the list is opened last.
    for (auto notice = notices.rbegin(); notice != notices.rend(); ++notice) LoadNotification(*notice);
    GameMergeManager::gameConfig->ClearNotificationList();
}

void MainMenuController::LoadNotification(const Notification& notification) {
    // An id of "a7" gives the key "notification_a7".
    const std::string shownKey = "notification_" + notification.id;
    // Unlike Tanko's menu, this one never takes a notice without an id for one that has been shown.
    if (!notification.id.empty() && platform::Settings::HasKey(shownKey)) return;
    // A notice that could not be shown returns before the mark is stored, so it may still be shown
    // when it is listed again.
    if (!NoticePanel::Show(notification, Prefabs().GetNotificationPanelPrefab(notification.type), object())) return;
    if (!notification.repeat) platform::Settings::SetInt(shownKey, 1);
}

void MainMenuController::AddUIFishes() {
    constexpr int preyCount = 10;
    // The list needs at least two prefabs, as `at` throws on a shorter one. One fish of level 2
    // swims among up to ten of level 1.
    fishManager->AddFishes(Decoration(FishName::PlayableFish, 2, 1), fishUIPrefabs.at(0));
    fishManager->AddFishes(Decoration(FishName::BrineShrimp, 1, preyCount), fishUIPrefabs.at(1));
}

void MainMenuController::ShowMainMenuButtonText(Ref<Object> animator) {
    animator->Get<Animator>()->SetBool("ShowText", true);
}

void MainMenuController::HideMainMenuButtonText(Ref<Object> animator) {
    animator->Get<Animator>()->SetBool("ShowText", false);
}

void MainMenuController::NewGameButton_Click() {
    // The mode is set before the scene is left, because the map takes its unlocked levels from the
    // current mode's progress.
    GameData::ChangeGameplayMode(GameplayMode::NewGameMode);
    GameManager::LoadScene(SceneName::NewGameMap);
}

void MainMenuController::AbilitiesButton_Click() { GameManager::LoadScene(SceneName::AbilityScene); }

void MainMenuController::ExitButton_Click() { GameManager::ExitGame(); }

}  // namespace Gulpa
