// The round itself, and the panels that pause it.
#include "tanko/scenes/bonus/BonusRoundController.h"

#include <cmath>

#include "data/tanko/GameData.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/content/Schema.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/Theme.h"
#include "tanko/level/Volumes.h"
#include "tanko/scenes/Currency.h"
#include "tanko/scenes/bonus/Shell.h"

namespace Tanko {
namespace {

using engine::Tween;

// With three countdown steps the sounds come at 2, 3 and 4 seconds of banner time, and the rain
// starts at 5.
constexpr float bannerSeconds = 5;
/// The banner counts down its last seconds, one a second, before the rain begins.
constexpr int countdownSteps = 3;
constexpr float collectSeconds = 0.5F;
constexpr float popupSeconds = 1;
constexpr float popupEndY = 1;
// The length of a full chain; the shell that completes it pays MaxChainScore instead of a
// multiple.
constexpr int maxChain = 10;
constexpr const char* panelTag = "Panel";

}  // namespace

void BonusRoundController::Describe(Schema<BonusRoundController>& schema) {
    ENGINE_FIELDS(schema, popupScore, musicSlider, soundSlider, ScoreText, TimeRemainingText, bonusMessageText,
                  watchAdsButtonText, calculateTime, calculateSpeedTime, continueButton, bonusRewardResultText,
                  tankRewardResultText, oldBalanceResultText, newBalanceResultText, resultBlock, BGMusic, coinClip,
                  clickClip, showResultTextClip, showResultTextCompleteClip, pausePanel, warningPanel, confirmExitPanel,
                  resultPanel, adsErrorPanel, internetErrorPanel, loadingAdsPanel, watchAdsPanel, savingDataPanel,
                  bonusRoundStart, ShellsCollector, isPlaying, time, score);
    ENGINE_OPTIONAL(schema, countdownClip, goClip);
    ENGINE_HANDLERS(schema, _ShowHidePausePanel, _ShowHideWarningPanel, _ShowHideConfirmExitPanel, _ChangedMusicVol,
                    _ChangedSoundVol, _ReturnMainMenu, _QuitButton, _InternetErrorPanel_TryagainButton,
                    _InternetErrorPanel_ContinueButton, _ShowHideWatchAdsPanel, _ContinueButton, _ShowAds,
                    _RetryShowAds, _HideAdsErrorPanel);
}

void BonusRoundController::OnFirstFrame() {
    saveResult_ = GameManager::OnSavePlayerDataResult.Subscribe([this](bool saved) { SavePlayerDataResult(saved); });
    backKey_ = GameManager::OnBackKey.Subscribe([this] { _ShowHideConfirmExitPanel(true); });
    Init();
    SetUpQuillfenAds();
    Start(StartGame());
}

// Reads the rewards, the old balance and the round's length once, before StartGame runs, and fills
// the texts that depend on them.
void BonusRoundController::Init() {
    Volumes::Restore(musicSlider, soundSlider);
    Shells = engine::Scenes::Find("Shells");
    shellsSpawner = Get<ShellsSpawner>();
    GameManager::MusicAudio->clip = BGMusic;
    GameManager::MusicAudio->Play();
    Theme::ShowBackground(Theme::OfTank(GameManager::currentTank));

    tankReward = GameData::GetBonusRoundTankReward();
    oldBalance = GameData::playerData->shells;
    const std::string tank = std::to_string(GameManager::currentTank);
    bonusMessageText->text = "Bonus finish stage " + tank + "\n+" + ShellsText(tankReward);
    // The caption is the text on the parent of the amount's own text.
    tankRewardResultText->object().parent()->Get<engine::Text>()->text = "Bonus stage " + tank;
    time = GameData::GetBonusRoundTime();
    TimeChanged();
}

Routine BonusRoundController::StartGame() {
    bonusRoundStart->SetActive(true);
    co_await BannerReaches(bannerSeconds - countdownSteps);
    for (int step = 1; step <= countdownSteps; ++step) {
        GamePlayHelper::PlaySound(countdownClip);
        // The thresholds are absolute banner times, so a late frame in one step does not push back
        // the ones after it.
        co_await BannerReaches(bannerSeconds - countdownSteps + static_cast<float>(step));
    }
    GamePlayHelper::PlaySound(goClip);
    bonusRoundStart->Child(1).SetActive(false);
    bonusRoundStart->Child(2).SetActive(false);
    const engine::Bounds tank = Get<engine::Rect>()->worldBounds();
    // The rain gets the left, right and top edges of the tank. If a panel holds the round just
    // now, the start is noted in playingBeforePause_ and takes effect when the panel closes;
    // setting isPlaying directly would run the clock behind the panel.
    shellsSpawner->StartGame(tank.min.x, tank.max.x, tank.max.y);
    (playingBeforePause_ ? *playingBeforePause_ : isPlaying) = true;
}

void BonusRoundController::OnFrame() {
    // Must come before the early return, because the banner shows while isPlaying is still false.
    KeepBannerBehindPanels();
    if (!isPlaying) {
        // Outside play, a tap counts only on the result panel, where it asks to skip the
        // presentation.
        if (resultPanel->active() && engine::Input::pointerWentDown()) skipShowResult = true;
        return;
    }
    // Held at exactly 0, which the comparisons below rely on: 0.01 seconds left and a frame of
    // 0.016 give 0, not -0.006.
    time = std::max(time - Time::delta(), 0.0F);
    shellsSpawner->stop = time == 0;
    TimeChanged();
    // The clock alone does not end the round. Shells still in the container can be tapped after it
    // shows 00, and EndGame waits until the container is empty.
    if (time == 0 && Shells->childCount() == 0) return EndGame();
    MouseController();
}

engine::Wait BonusRoundController::BannerReaches(float seconds) {
    // The condition is checked long after this call has returned, so it holds its own copy of
    // seconds.
    return engine::Until([this, seconds] { return bannerSeconds_ >= seconds; });
}

// Hidden and held rather than switched off, so that its countdown goes on where it stood. Not every panel stops the
// clock, so the banner keeps time of its own.
void BonusRoundController::KeepBannerBehindPanels() {
    // Looks for the tag, so it also covers panels that _ShowHidePanel does not count as a pause.
    const bool covered = static_cast<bool>(engine::Scenes::FindWithTag(panelTag));
    bonusRoundStart->Get<engine::Group>()->alpha = covered ? 0 : 1;
    for (const auto& animator : bonusRoundStart->GetAllInChildren<engine::Animator>())
        animator->speed = covered ? 0 : 1;
    if (!covered && bonusRoundStart->active()) bannerSeconds_ += Time::delta();
}

void BonusRoundController::TimeChanged() {
    // Rounded up, so 0.2 seconds still read 01 and 00 appears only when the time is really over.
    TimeRemainingText->text = "Time Remaining: " + engine::Padded(engine::ToInt(std::ceil(time)), 2);
}

void BonusRoundController::MouseController() {
    if (!engine::Input::pointerWentDown()) return;
    // The first shell found ends the search, so one tap on overlapping shells collects just one.
    for (const auto& hit : engine::Physics::AtPoint(engine::Input::pointerWorldPosition(), GameData::layerMark)) {
        if (hit->HasTag("Money")) return CollectShell(*hit->Get<Shell>());
    }
}

void BonusRoundController::CollectShell(Shell& shell) {
    GamePlayHelper::PlaySound(coinClip);
    shell.PickUp();
    // The score is counted on arrival, half a second after the tap. As the flight takes equally
    // long for each shell, the chain still follows the order of the taps.
    Tween::Move(shell.object(), ShellsCollector->position(), collectSeconds)
        .OnComplete([this, arrived = Ref<Shell>(shell)] {
            ScoreShell(*arrived);
            arrived->object().Destroy();
        });
}

// Shells worth 5 pay 5, 10, 15 and so on up to 45 for the ninth. The tenth brings chain back to 0
// and pays MaxChainScore, and the eleventh starts again at 5. A shell of another worth resets the
// chain first, so it pays its plain score.
void BonusRoundController::ScoreShell(const Shell& shell) {
    // The exchange stores the new worth and hands back the previous one for the comparison.
    if (std::exchange(currentShell, shell.score) != shell.score) chain = 0;
    chain = (chain + 1) % maxChain;
    const bool isMaxChain = chain == 0;
    ScoreChanged(isMaxChain ? shell.MaxChainScore : shell.score * chain, isMaxChain);
}

void BonusRoundController::ScoreChanged(int amount, bool isMaxChain) {
    Object& popup = Instantiate(popupScore, ShellsCollector->position(), ShellsCollector);
    popup.Get<engine::Text>()->text = "+" + std::to_string(amount) + (isMaxChain ? " (Max Chain)" : "");
    Tween::MoveY(popup, popupEndY, popupSeconds);
    // The popup lasts exactly as long as its rise.
    popup.DestroyAfter(popupSeconds);
    score += amount;
    ScoreText->text = std::to_string(score);
}

// Pausing depends on which of the three panels are open after the change, not on the panel passed
// in, so closing one while another is up keeps the round halted. Other panels can be shown this
// way without stopping time.
void BonusRoundController::_ShowHidePanel(Ref<Object> panel, bool showPanel) {
    panel->SetActive(showPanel);
    const bool paused = pausePanel->active() || warningPanel->active() || confirmExitPanel->active();
    Time::SetScale(paused ? 0 : 1);
    // Only the first panel saves the state. If play was on, opening pause stores true and clears
    // isPlaying; a second panel on top must not store that false, or closing both would leave the
    // round stopped.
    if (paused && !playingBeforePause_) {
        playingBeforePause_ = std::exchange(isPlaying, false);
    } else if (!paused && playingBeforePause_) {
        // Restores the saved state and empties the optional, which makes it ready for the next
        // pause. A round that had not begun stays that way.
        isPlaying = *std::exchange(playingBeforePause_, std::nullopt);
    }
}

void BonusRoundController::_ShowHideConfirmExitPanel(bool show) {
    // Once the results are up, a request to leave quits at once without asking; this holds for the
    // back key too, which calls this method.
    if (show && resultPanel->active()) return _QuitButton();
    _ShowHidePanel(confirmExitPanel, show);
}

void BonusRoundController::_ChangedMusicVol() { Volumes::StoreMusic(*musicSlider); }

void BonusRoundController::_ChangedSoundVol() { Volumes::StoreSound(*soundSlider, clickClip); }

void BonusRoundController::_ReturnMainMenu() { GameManager::LoadScene(SceneName::MainMenu); }

void BonusRoundController::_QuitButton() { engine::Application::Quit(); }

}  // namespace Tanko
