// Banking the round, counting it up, and the replay for an ad.
#include <cmath>

#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "shell/ads/QuillfenAds.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/LevelFlow.h"
#include "tanko/level/menu/UnlockClassicAssetPanel.h"
#include "tanko/scenes/bonus/BonusRoundController.h"

namespace Tanko {
namespace {

// Long enough for chimes at 0, 1, 2 and 3 seconds, and over before a fifth would fall due.
constexpr float revealSeconds = 3.7F;

// Boss level follows only while Kavim is still to be won; otherwise play moves to level 1 of the
// next tank. An art set choice already at `newer` or beyond is left as it stands.
void MoveProgressOn() {
    const bool bossIsNext =
        GameData::IsBossLevel(GameManager::gameplayMode, GameManager::currentTank, GameManager::currentLevel + 1);
    if (bossIsNext && !GameData::playerData->unlocked_Kavim) return GameData::GoToNextLevel();
    GameData::ChangeCurrentTankLevel(GameManager::currentTank + 1, 1);
    if (GameData::GetChangeAssetValue() < ArtSetChoice::newer) GameData::SetChangeAssetValue(ArtSetChoice::rewardDue);
}

}  // namespace

void BonusRoundController::EndGame() {
    isPlaying = false;
    GameManager::MusicAudio->Stop();
    // Assigns the sum instead of adding to the shells, so it rests on oldBalance: 1000 held, 250
    // scored and a reward of 100 give 1350.
    GameData::playerData->shells = newBalance = oldBalance + score + tankReward;
    MoveProgressOn();
    LevelFlow::UnlockCurrentTank();
    Save();
}

void BonusRoundController::Save() {
    savingDataPanel->SetActive(true);
    GameData::SavePlayerData();
}

// On failure the results stay hidden. The try again button leads back to Save, not to EndGame, so
// another attempt neither moves the progress on again nor recounts the reward.
void BonusRoundController::SavePlayerDataResult(bool isSuccess) {
    savingDataPanel->SetActive(false);
    internetErrorPanel->SetActive(!isSuccess);
    if (!isSuccess) return;
    resultPanel->SetActive(true);
    Start(ShowResult());
}

void BonusRoundController::_InternetErrorPanel_TryagainButton() {
    internetErrorPanel->SetActive(false);
    Save();
}

Routine BonusRoundController::ShowResult() {
    ShowAmounts(score, tankReward, oldBalance, 0);
    co_await RevealResultLines();
    // Each step moves a fixed share of an amount, rounded up so that small amounts move too. If
    // calculateTime / calculateSpeedTime is 40, a total of 1350 moves by 34 and arrives at step
    // 40, while a score of 250 moves by 7 and is used up at step 36. A total of 0 ends the loop at
    // once.
    for (int step = 0; !skipShowResult; ++step) {
        const auto moved = [&](int amount) {
            return step * engine::ToInt(std::ceil(static_cast<float>(amount) / (calculateTime / calculateSpeedTime)));
        };
        const auto left = [&](int amount) { return std::max(amount - moved(amount), 0); };
        if (moved(newBalance) >= newBalance) break;
        ShowAmounts(left(score), left(tankReward), left(oldBalance), moved(newBalance));
        co_await engine::Seconds(calculateSpeedTime);
    }
    // Rounding lets the amounts finish at different steps, and a skip cuts the count short, so the
    // exact end values are written here.
    ShowAmounts(0, 0, 0, newBalance);
    GamePlayHelper::PlaySound(showResultTextCompleteClip);
    continueButton->interactable = true;
}

Routine BonusRoundController::RevealResultLines() {
    resultBlock->object().SetActive(true);
    float nextChime = 0;
    for (float elapsed = 0; elapsed < revealSeconds; elapsed += Time::delta()) {
        // Asked on each frame, so a skip ends the wait early; the same flag then keeps ShowResult
        // from counting.
        if (skipShowResult) {
            resultBlock->SetTrigger("Skip");
            co_return;
        }
        if (elapsed >= nextChime) {
            GamePlayHelper::PlaySound(showResultTextClip);
            ++nextChime;
        }
        co_await engine::NextFrame();
    }
}

void BonusRoundController::ShowAmounts(int bonus, int tank, int old, int total) {
    bonusRewardResultText->text = std::to_string(bonus);
    tankRewardResultText->text = std::to_string(tank);
    oldBalanceResultText->text = std::to_string(old);
    newBalanceResultText->text = std::to_string(total);
}

void BonusRoundController::_ShowHideWatchAdsPanel(bool show) {
    const int replays = GameData::bonusRoundReplayChance;
    // With no replay left, a request to show the offer acts as Continue; hiding it works at any
    // count.
    if (show && replays <= 0) return _ContinueButton();
    watchAdsButtonText->text = "Watch Ads (" + std::to_string(replays) + ")";
    watchAdsPanel->SetActive(show);
}

void BonusRoundController::_ContinueButton() {
    if (GameData::IsReachTankLimit()) {
        GameData::ChangeCurrentTankLevel(1, 1);
        GameManager::LoadScene(SceneName::MainMenu);
    } else {
        // Has to be set before the scene loads, since PetSelectController::OnCreate asks
        // IsHatching which panel to open.
        LevelFlow::SetHatching(GamePlayHelper::IsBossLevel());
        GameManager::LoadScene(SceneName::PetSelect);
    }
}

void BonusRoundController::_ShowAds() {
    // Swallows further taps until _HideAdsErrorPanel clears the flag, which is why _RetryShowAds
    // calls that first.
    if (std::exchange(isShowingAds, true)) return;
    loadingAdsPanel->SetActive(true);
    QuillfenAds::Instance->ShowReward(false);
}

void BonusRoundController::_RetryShowAds() {
    _HideAdsErrorPanel();
    _ShowAds();
}

void BonusRoundController::_HideAdsErrorPanel() {
    adsErrorPanel->SetActive(false);
    isShowingAds = false;
}

void BonusRoundController::WatchedAds() {
    loadingAdsPanel->SetActive(false);
    _HideAdsErrorPanel();
    // Level 1 means that MoveProgressOn has opened a new tank, so tank 3 level 1 goes back to tank
    // 2 at maxLevel. On another level the tank stays and only the level is set.
    const bool inNextTank = GameManager::currentLevel == 1;
    GameData::ChangeCurrentTankLevel(GameManager::currentTank - (inNextTank ? 1 : 0), GameData::maxLevel);
    GameManager::LoadScene(SceneName::BonusRound);
}

// isShowingAds stays set while the error is up, until the panel is closed or the ad is retried.
void BonusRoundController::FailedLoadAds() {
    loadingAdsPanel->SetActive(false);
    adsErrorPanel->SetActive(true);
}

}  // namespace Tanko
