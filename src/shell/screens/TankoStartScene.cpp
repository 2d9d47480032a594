/*
 * Runs the sign-in screen as one routine that brings up the cloud, waits until the player asks to
 * sign in, signs in, requests the progress and opens the main menu. The button handlers steer it
 * from outside: _SignIn sets the flag it polls, _Retry starts it again, and _PlayOffline stops it
 * and goes straight to the menu. Load results arrive by event in LoadPlayerDataResult, which
 * either lets the last wait end or stops the routine and shows an error panel.
 */
#include "shell/screens/TankoStartScene.h"

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "data/tanko/GameManager.h"
#include "engine/content/Schema.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "shell/GameMergeManager.h"
#include "shell/cloud/FBDatabaseController.h"

namespace Tanko {

void StartScene::Describe(engine::Schema<StartScene>& schema) {
    ENGINE_FIELDS(schema, BGMusic, internetErrorPanel, firebaseErrorPanel, loadingPanel, signInAnonymousButton,
                  signInGooglePlayButton, playOfflineButton, signInErrorMessage);
    ENGINE_HANDLERS(schema, _SignIn, _Retry, _PlayOffline, _ShowHideFirebaseErrorPanel, _ShowHideInternetErrorPanel);
}

void StartScene::OnEnable() {
    // The cloud reports through Gulpa's event, for both games.
    const auto handler = std::bind_front(&StartScene::LoadPlayerDataResult, this);
    loadResults_ = {GameManager::OnLoadPlayerDataResult.Subscribe(handler),
                    Gulpa::GameManager::OnLoadPlayerDataResult.Subscribe(handler)};
}

void StartScene::OnFirstFrame() {
    engine::Time::SetScale(1);
    GameManager::PlayMusic(BGMusic);
    Restart();
}

void StartScene::Restart() {
    // The old attempt stops first, so that two routines never poll the cloud and open the menu
    // side by side.
    preparing_.Stop();
    GameMergeManager::FBDatabaseCtr->ForgetRequests();
    preparing_ = Start(PrepareOnlineData());
}

engine::Routine StartScene::PrepareOnlineData() {
    const auto cloud = GameMergeManager::FBDatabaseCtr;
    loadingPanel->SetActive(true);
    if (!cloud->isInitialized()) cloud->StartInitializeFirebase();
    while (!cloud->isInitialized()) co_await engine::NextFrame();
    _Start();
    while (!signIn) co_await engine::NextFrame();

    loadingPanel->SetActive(true);
    if (!cloud->isSignedIn()) cloud->SignInFirebase();
    while (!cloud->isSignedIn()) co_await engine::NextFrame();

    // Cleared before the requests go out: an earlier attempt may have left it true, and the wait
    // below would end at once.
    isLoaded_ = false;
    Gulpa::GameData::SetFirebaseWaitingTime(Gulpa::GameData::firebaseWaitingTime);
    GameMergeManager::LoadPlayerData();
    cloud->GetConfigGame();
    while (!isLoaded_ && !Gulpa::GameData::UpdateFirebaseWaitingTime()) co_await engine::NextFrame();
    // Reached on success and on timeout alike, so a slow cloud still leads to the menu.
    cloud->StopWaitingForPlayerData();
    OpenMainMenu();
}

void StartScene::_Start() {
    if (platform::Settings::GetInt("SignIn") == 1) return _SignIn();
    loadingPanel->SetActive(false);
    (GameManager::signInAnonymous ? signInAnonymousButton : signInGooglePlayButton)->SetActive(true);
}

void StartScene::_SignIn() {
    if (!platform::Device::IsOnline()) return internetErrorPanel->SetActive(true);
    // Stays true from here on, so a later retry passes the sign-in wait without another press.
    signIn = true;
    if (!preparing_.running()) Restart();  // An error panel was closed rather than retried.
}

void StartScene::_Retry() {
    firebaseErrorPanel->SetActive(false);
    internetErrorPanel->SetActive(!platform::Device::IsOnline());
    if (platform::Device::IsOnline()) Restart();
}

void StartScene::_PlayOffline() {
    preparing_.Stop();
    const auto cloud = GameMergeManager::FBDatabaseCtr;
    cloud->ForgetRequests();
    if (cloud->isSignedIn()) cloud->SignOutFirebase();
    GameMergeManager::UseFreshData();
    OpenMainMenu();
}

void StartScene::LoadPlayerDataResult(bool isSuccess, const std::string& errorMessage) {
    isLoaded_ = isSuccess;
    if (isSuccess) return;
    // Left running, the routine would use up its waiting time and open the menu despite the error
    // panel.
    preparing_.Stop();
    loadingPanel->SetActive(false);
    signInErrorMessage->text = errorMessage;
    (platform::Device::IsOnline() ? firebaseErrorPanel : internetErrorPanel)->SetActive(true);
}

void StartScene::OpenMainMenu() {
    GameMergeManager::LoadPlayerData_Local();
    GameMergeManager::RepairPlayerData();
    GameManager::LoadScene(SceneName::MainMenu);
}

}  // namespace Tanko
