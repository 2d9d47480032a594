/*
 * Leads a stage through its phases as routines: the fade to the next stage, the boss warnings, the
 * bubble letters, death and game over, and the ads between them. A routine that asks for an ad
 * ends there; GiveAdsReward or FailedLoadAds takes up the thread again, choosing by adsIndex.
 * ChangeBackgroundStage leaves the screen black, and it stays so until ChangeBackgroundStage_End
 * has swapped the background and fades back in. Panels and time are tied together, so panels
 * should be opened and closed through ShowPanel and HidePanel.
 */
#include "gulpa/stage/GameplaySceneController.h"

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "engine/scene/Scenes.h"
#include "gulpa/creatures/AbilityUIController.h"
#include "gulpa/creatures/BubbleLetterController.h"
#include "gulpa/stage/GameplayController.h"
#include "gulpa/stage/PrefabManager.h"

namespace Gulpa {

using namespace engine;

namespace {

constexpr float stageFadeTime = 0.5F;

}  // namespace

void GameplaySceneController::ShowPanel(Ref<Object> panel) {
    GameManager::timeManager->StopTime();
    UIController::ShowPanel(panel);
}

void GameplaySceneController::HidePanel(Ref<Object> panel) {
    constexpr float rampTime = 2;
    UIController::HidePanel(panel);
    // The search must follow the base call, or the panel being hidden could still count as open.
    // With two panels up, hiding one leaves time stopped, and hiding the second brings it back
    // over 2 seconds.
    if (!Scenes::FindWithTag(NameOf(TagName::Panel))) GameManager::timeManager->ContinueTime(rampTime);
}

Routine GameplaySceneController::Fade(float from, float to, float seconds) {
    for (float time = 0; time < seconds; time += Time::delta()) {
        screenEffect->color = Color::Black().WithAlpha(Lerp(from, to, time / seconds));
        co_await NextFrame();
    }
    // The loop ends before it draws the last value: a half-second fade from 0 to 1 gives 0.8 at
    // 0.4 s, but no frame lands exactly on 0.5 s. Without this line a thin veil could remain, or
    // the black could let the sea through.
    screenEffect->color = Color::Black().WithAlpha(to);
}

void GameplaySceneController::ChangeBackgroundStage(StageMode mode) {
    stageMode = mode;
    Start(FadeToNextStage());
}

Routine GameplaySceneController::FadeToNextStage() {
    co_await Fade(0, 1, stageFadeTime);
    // A normal stage starts without an ad, so the fish enters at once. For the other modes the
    // entry waits for GiveAdsReward or FailedLoadAds, both of which call PlayableFishEnterScreen
    // with the same stageMode.
    if (stageMode == StageMode::NormalStage) {
        Stage().PlayableFishEnterScreen(stageMode);
    } else {
        _ShowAds(StageChangeAd);
    }
}

void GameplaySceneController::ChangeBackgroundStage_End() {
    background->Destroy();
    // Puts the field back to the container, the value it has while there is no background, before
    // SetupTheme runs for the new stage.
    background = background->parent();
    ShowStageLayout();
    SetupTheme();
    Start(Fade(1, 0, stageFadeTime));
}

void GameplaySceneController::ShowBossStageCautionAnimation() { Start(BossStageCaution()); }

// The warnings come at about 2.5, 4 and 5.5 seconds: one pause, then a beat before each. The boss
// stage starts together with the third, and its music follows a second later.
Routine GameplaySceneController::BossStageCaution() {
    constexpr int warnings = 3;
    constexpr float beat = 1.5F, pause = 1;
    co_await Seconds(pause);
    for (int i = 0; i < warnings; ++i) {
        co_await Seconds(beat);
        cautionEffect->SetTrigger("PlayEffect");
        PlaySound(bossStageCautionClip);
    }
    Stage().StartBossStage();
    co_await Seconds(pause);
    GameManager::audioManager->PlayBackgroundMusic(bgMusic_BossStage);
}

// Shows the letters one by one, holds the word, then pops them all together. For five letters that
// is 5 x 0.15 + 0.8 + 0.8, or about 2.35 seconds, before the awaiting routine goes on.
Routine GameplaySceneController::DisplayBubbleLetters(Ref<Object> group) {
    constexpr float letterTime = 0.15F, holdTime = 0.8F, popTime = 0.8F;
    group->SetActive(true);
    for (int i = 0; i < group->childCount(); ++i) {
        group->Child(i).SetActive(true);
        co_await Seconds(letterTime);
    }
    co_await Seconds(holdTime);
    PlaySound(bubblePopClip);
    for (const auto& letter : group->children()) {
        // The sparkle hangs on the group's parent, so hiding the group does not cut it short.
        Instantiate(Prefabs().GetBubbleSparkleEffectPrefab(), letter->position()).SetParent(group->parent());
        letter->Get<BubbleLetterController>()->DisableBubble();
    }
    co_await Seconds(popTime);
    // The letters hide themselves at this very moment, unless the group goes first.
    for (const auto& letter : group->children()) letter->SetActive(false);
    group->SetActive(false);
}

// The handle is kept because Win stops this sequence: a stage can be won while the letters are
// still up, and then no further fish may be added.
void GameplaySceneController::Die() { dying_ = Start(DieSequence()); }

Routine GameplaySceneController::DieSequence() {
    PlaySound(dieClip);
    co_await DisplayBubbleLetters(bubbleLetter_Sorry);
    Stage().AddPlayableFish(false);
}

void GameplaySceneController::GameOver() { Start(GameOverSequence()); }

Routine GameplaySceneController::GameOverSequence() {
    PlaySound(gameOverClip);
    co_await DisplayBubbleLetters(bubbleLetter_GameOver);
    ShowPanel(gameoverPanel);
}

void GameplaySceneController::MapButton_Click() { GameManager::LoadScene(SceneName::NewGameMap); }

void GameplaySceneController::ReplayButton_Click() { GameManager::LoadScene(SceneName::GameplayScene); }

void GameplaySceneController::ShowAbilityAdsPanel(AbilityName abilityName, Color color, Sprite icon, int level) {
    // GiveAdsReward later calls UnlockAbility without naming an ability, so the choice has to be
    // handed over here, before the offer is shown.
    abilityUIController->SetUnlockPos(abilityName);
    const Ref<Object> offer = abilityAdsPanel->Find("Offer");
    offer->Child(0).Get<Image>()->color = color;
    offer->Child(1).Get<Image>()->sprite = icon;
    // The children of the offer are taken by position: colored backing, icon, level text. A level
    // at or above maxAbilityLv reads "Level Max".
    offer->Child(2).Get<Text>()->text = "Level " + (level < GameData::maxAbilityLv ? std::to_string(level) : "Max");
    ShowPanel(abilityAdsPanel);
}

void GameplaySceneController::ShowAbilityAds() {
    HidePanel(abilityAdsPanel);
    _ShowAds(AbilityAd);
}

void GameplaySceneController::ShowShieldPointAds() {
    HidePanel(shieldPointPanel);
    _ShowAds(ShieldPointAd);
}

void GameplaySceneController::ShowAdsBubbleAds() { _ShowAds(AdsBubbleAd); }

void GameplaySceneController::PrepareWatchAds(int index) {
    UIController_AdsEnable::PrepareWatchAds(index);
    // isInterlude goes by adsIndex and not by the argument, so it is asked only after the base
    // class has dealt with index.
    skipFbAds = isInterlude();
}

void GameplaySceneController::ShowLoadingPanel() {
    // Ads that the player chose get a plain text; the others announce what comes next, by
    // stageMode. The text is set before the base class brings the panel up.
    if (!isInterlude()) {
        loadingAdsText->text = adsIndex == AbilityAd ? "Time to learn this ability" : "Loading";
    } else if (stageMode == StageMode::NormalStage) {
        loadingAdsText->text = "Time to Rest";
    } else {
        loadingAdsText->text = stageMode == StageMode::BonusStage ? "Ready for your party" : "Ready for battle";
    }
    UIController_AdsEnable::ShowLoadingPanel();
}

void GameplaySceneController::GiveAdsReward() {
    switch (adsIndex) {
        case StageChangeAd:
            // The thanks depend on the result of the entry, and are given for a bonus stage only.
            if (Stage().PlayableFishEnterScreen(stageMode) && stageMode == StageMode::BonusStage) {
                Stage().ShowFishThankYouBubble(1);
            }
            break;
        case WinAd:
            // The exchange lets the win panel start once, however often this case is reached,
            // since FailedLoadAds leads here as well. A second run would save and count the rows
            // again.
            if (!std::exchange(showWinPanel, true)) Start(ShowWinPanel(totalCount));
            break;
        case AbilityAd:
            abilityUIController->UnlockAbility();
            Stage().ShowFishThankYouBubble(0);
            break;
        case ShieldPointAd:
            SetupGrowthBar_ShieldPoint(true);
            Stage().ChangeRemainLifeValue(1);
            PlaySound(extraLifeClip);
            shieldPointButton->object().SetActive(false);
            break;
        case AdsBubbleAd:
            Stage().AdsBubbleResult(true);
            Stage().ShowFishThankYouBubble(0);
            break;
        default: break;
    }
}

void GameplaySceneController::FailedLoadAds() {
    // For an ad the player asked for, the base class handles the failure, and a bubble is told
    // that it earned nothing. An interlude must not hold up the game, so its error panel is closed
    // and play moves on.
    if (!isInterlude()) {
        UIController_AdsEnable::FailedLoadAds();
        if (adsIndex == AdsBubbleAd) Stage().AdsBubbleResult(false);
        return;
    }
    HidePanel(loadingAdsPanel);
    HidePanel(adsErrorPanel);
    if (adsIndex == WinAd) {
        GiveAdsReward();
    } else {
        Stage().PlayableFishEnterScreen(stageMode);
    }
    // The interlude path returns without the base class handling the failure, so the flag is
    // cleared here.
    isShowingAds = false;
}

}  // namespace Gulpa
