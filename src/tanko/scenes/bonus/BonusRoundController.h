#pragma once

#include "shell/ads/AdsScreen.h"
#include "tanko/Common.h"

namespace Tanko {

class Shell;
class ShellsSpawner;

/// Runs the round of shells that ends a tank, banks its score and moves the progress on. Its rectangle is the tank.
class BonusRoundController : public AdsScreen {
public:
    Template popupScore;
    Ref<engine::Slider> musicSlider, soundSlider;
    Ref<engine::Text> ScoreText, TimeRemainingText, bonusMessageText, watchAdsButtonText;
    float calculateTime = 1;       ///< Seconds that the count-up takes.
    float calculateSpeedTime = 1;  ///< Seconds between two of its steps.
    Ref<engine::Button> continueButton;
    Ref<engine::Text> bonusRewardResultText, tankRewardResultText, oldBalanceResultText, newBalanceResultText;
    Ref<engine::Animator> resultBlock;
    Sound BGMusic, coinClip, clickClip, showResultTextClip, showResultTextCompleteClip;
    Sound countdownClip, goClip;  ///< The banner's last three seconds, and the start.
    Ref<Object> pausePanel, warningPanel, confirmExitPanel, resultPanel, adsErrorPanel, internetErrorPanel;
    Ref<Object> loadingAdsPanel, watchAdsPanel, savingDataPanel;
    /// The banner; its children 1 and 2 go when the rain begins. It steps back while any panel is up.
    Ref<Object> bonusRoundStart;
    Ref<Object> ShellsCollector;

    Ref<Object> Shells;
    bool isPlaying = false;  ///< The clock runs and taps count.
    float time = 0;          ///< Seconds left.
    int score = 0;

    static void Describe(Schema<BonusRoundController>& schema);

    void _ShowHidePausePanel(bool show) { _ShowHidePanel(pausePanel, show); }
    void _ShowHideWarningPanel(bool show) { _ShowHidePanel(warningPanel, show); }
    void _ShowHideConfirmExitPanel(bool show);
    void _ChangedMusicVol();
    void _ChangedSoundVol();
    void _ReturnMainMenu();
    void _QuitButton();

    void _InternetErrorPanel_TryagainButton();
    void _InternetErrorPanel_ContinueButton() { SavePlayerDataResult(true); }
    void _ShowHideWatchAdsPanel(bool show);
    void _ContinueButton();

    void _ShowAds();
    void _RetryShowAds();
    void _HideAdsErrorPanel();
    void WatchedAds() override;
    void FailedLoadAds() override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Init();
    Routine StartGame();
    /// Waits until the banner has shown this long, not counting the time that panels covered it.
    engine::Wait BannerReaches(float seconds);
    void KeepBannerBehindPanels();
    void TimeChanged();
    void MouseController();
    void CollectShell(Shell& shell);
    void ScoreShell(const Shell& shell);
    void ScoreChanged(int amount, bool isMaxChain);
    void _ShowHidePanel(Ref<Object> panel, bool showPanel);

    void EndGame();
    void Save();
    void SavePlayerDataResult(bool isSuccess);
    Routine ShowResult();
    Routine RevealResultLines();
    void ShowAmounts(int bonus, int tank, int old, int total);

    Ref<ShellsSpawner> shellsSpawner;
    int chain = 0;         ///< How many shells of one worth have come in a row.
    int currentShell = 0;  ///< That worth.
    int tankReward = 0;
    int oldBalance = 0;
    int newBalance = 0;
    bool skipShowResult = false;
    bool isShowingAds = false;
    float bannerSeconds_ = 0;                 ///< How long the banner has shown uncovered.
    std::optional<bool> playingBeforePause_;  ///< Set while a panel pauses the round.
    engine::Subscription saveResult_, backKey_;
};

}  // namespace Tanko
