/*
 * Books a won stage, then plays its banner, ad, save and win panel. Win adds the food and saves
 * locally at once; everything after that is display, plus the full save in ShowWinPanel.
 * WinSequence ends by asking for the ad, and GiveAdsReward starts ShowWinPanel from there.
 * saveResult links the save callbacks to that waiting routine, while skipCount shortens its waits
 * and animations without changing the final numbers.
 */
#include "gulpa/stage/GameplaySceneController.h"

#include "data/NewerCopy.h"
#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "gulpa/stage/GameplayController.h"
#include "shell/GameMergeManager.h"

namespace Gulpa {

using namespace engine;

namespace {

// EatEffect lasts 0.42 + 0.08 seconds, exactly one beat, so each row's effect ends about when the
// next row appears.
constexpr float beat = 0.5F;

/// Seconds for each fish of a row: the more there are, the faster they are counted.
float CountingTime(int count) {
    // The limits are exclusive and tested from the top: 25 fish take 0.05 s each, about 1.25 s,
    // while 26 take 0.03 s each, about 0.8 s.
    if (count > 25) return 0.03F;
    if (count > 15) return 0.05F;
    if (count > 9) return 0.08F;
    return count > 4 ? 0.15F : 0.3F;
}

void UnlockOtherGameIfDue() {
    const GameConfig& config = *GameMergeManager::gameConfig;
    // The name value is written only while it is negative, so one that is already set is kept. Win
    // calls this after GoToLevel, so the unlocked level is read once the move to the next level is
    // done.
    if (config.gameOrder == GameConfig::gulpaFirst &&
        GameData::currentModeProgress->unlockedLevel >= config.unlockGameLv &&
        GameMergeManager::GetGameNameValue() < 0) {
        GameMergeManager::SetGameNameValue(GameMergeManager::secondGameJustUnlocked);
    }
}

}  // namespace

void GameplaySceneController::Win(const FishTally& eaten, int total, int starBubbles, WinBanner banner) {
    // A death may still be playing its letters; left running, it would add a fish to a stage
    // already won.
    dying_.Stop();
    bubbleLetter_Sorry->SetActive(false);
    menuButton->interactable = false;
    shieldPointButton->interactable = false;

    GameData::playerData->foodBank += total;
    GameData::GoToLevel(GameManager::currentLevel + 1);
    UnlockOtherGameIfDue();
    // The player may quit during the banner, long before the win panel saves.
    GameData::playerData->lastModified = NextStamp(*GameData::playerData);
    GameData::SavePlayerData_Local();

    // Levels count from 1 and lvMaxPoint from 0, hence the minus one: with a maxLv of 3 the bar
    // gets the points at index 2.
    UpdateGrowthPoint(Level().lvMaxPoint.at(Level().maxLv - 1), Level().maxLv);
    for (const auto& [name, color, count] : eaten.entries()) {
        winRows_.push_back({AddFishRow(winPanelFishCountPrefab, fishCounts, name, color, count), count});
    }
    if (starBubbles > 0) {
        // The fish name only serves to build the row; its icon is replaced by the bubble sprite
        // right after.
        Object& row = AddFishRow(winPanelFishCountPrefab, fishCounts, FishName::PlayableFish, 0, starBubbles);
        row.Find("Icon")->Get<Image>()->sprite = startBubbleSprite;
        winRows_.push_back({row, starBubbles});
    }
    totalCount = total;
    Start(WinSequence(banner));
}

Routine GameplaySceneController::WinSequence(WinBanner banner) {
    constexpr float fadeTime = 0.2F;
    // The order must match WinBanner, whose value is the index.
    const std::array banners{bubbleLetter_StageClear, bubbleLetter_Perfect, bubbleLetter_ChallengePassed};
    PlaySound(winClip);
    co_await DisplayBubbleLetters(banners.at(Index(banner)));
    co_await Fade(0, 1, fadeTime);
    Stage().EndGameplay();
    _ShowAds(WinAd);
}

void GameplaySceneController::Save(SaveResult attempt) {
    saveResult = attempt;
    savingError->SetActive(false);
    // The result can come inside the save call, and must find the wait set.
    GameData::SetFirebaseWaitingTime(GameData::firebaseWaitingTime);
    GameData::SavePlayerData();
}

// Starts no second routine: a ShowWinPanel that is still waiting goes by the new result and the
// renewed waiting time.
void GameplaySceneController::RetrySavePlayerData() { Save(SaveResult::Retrying); }

void GameplaySceneController::ContinueWithoutSaving() {
    // Done is what ShowWinPanel waits for, so this releases it. If the win panel is already up,
    // only the error disappears.
    saveResult = SaveResult::Done;
    savingError->SetActive(false);
}

// The answer may come after the wait, while the win panel is up, which until then says that the cloud is still
// saving: a failure is shown there, over it.
void GameplaySceneController::OnSavePlayerDataResultHandler(bool isSuccess) {
    // An answer ends the countdown. After a failure saveResult is not Done, so a waiting
    // ShowWinPanel stays put until the player retries or continues without saving.
    GameData::SetFirebaseWaitingTime(endless);
    if (isSuccess) {
        saveResult = SaveResult::Done;
        // A file that the disk took long to write was reported as not saved in the meantime.
        savingError->SetActive(false);
    } else {
        savingError->SetActive(true);
    }
}

Routine GameplaySceneController::ShowWinPanel(int total) {
    ShowPanel(savingPanel);
    Save(SaveResult::Saving);
    co_await Until([this] { return saveResult == SaveResult::Done || GameData::UpdateFirebaseWaitingTime(); });

    // Win has already added the total, so the count starts below it: with 500 in the bank and a
    // total of 40, the display begins at 460.
    const int foodBefore = GameData::playerData->foodBank - total;
    ShowFoodBank(foodBefore);
    funFactText->object().parent()->SetActive(false);
    // The win panel opens before the saving panel closes, so HidePanel still finds a panel and
    // time stays stopped.
    ShowPanel(winPanel);
    HidePanel(savingPanel);
    co_await UnlessSkipped(beat);
    co_await RevealRows();
    co_await CountRows(foodBefore);
    co_await UnlessSkipped(beat);
    if (!funFactText->text.empty()) co_await ShowFunFact();
    winButton->interactable = true;
}

// Measured in real time because an open panel stops the game's. skipCount is read again at each
// check, so a skip also ends a wait already under way.
Wait GameplaySceneController::UnlessSkipped(float realSeconds) const {
    const double end = Time::realNow() + realSeconds;
    return Until([this, end] { return skipCount || Time::realNow() >= end; });
}

void GameplaySceneController::ShowFoodBank(int food) {
    // The cap applies to the text alone; foodBank itself is left as it is.
    totalCountText->text = "Food Bank: " + std::to_string(std::min(food, GameData::maxFoodBank));
}

Routine GameplaySceneController::RevealRows() {
    for (const WinRow& row : winRows_) {
        // A skip still has to uncover every count, so only the effect and the pause are left out.
        row.object->Find("Count")->SetActive(true);
        if (skipCount) continue;
        Start(EatEffect(row.object->Find("Effect")->Get<Image>()));
        co_await UnlessSkipped(beat);
    }
}

Routine GameplaySceneController::CountRows(int food) {
    constexpr float rowPause = 0.3F;
    for (WinRow& row : winRows_) {
        const Ref<Text> label = row.object->Find("Count")->Get<Text>();
        const float stepTime = CountingTime(row.count);
        while (row.count > 0 && !skipCount) {
            // Each step moves one fish from row to bank: a row of 3 and a bank of 460 go to 2 and
            // 461, and end at 0 and 463.
            label->text = std::to_string(--row.count);
            ShowFoodBank(++food);
            PlaySound(countClip);
            co_await UnlessSkipped(stepTime);
        }
        label->text = "0";
        if (!skipCount) co_await UnlessSkipped(rowPause);
    }
    // Sets the true sum, whether the counting was skipped or the rows did not add up to the total.
    ShowFoodBank(GameData::playerData->foodBank);
}

Routine GameplaySceneController::ShowFunFact() {
    constexpr float opacity = 0.8F;
    const Ref<Text> heading = funFactText->object().parent()->Get<Text>();
    heading->object().SetActive(true);
    for (float time = 0; time < beat && !skipCount; time += Time::realDelta()) {
        // Heading and fact brighten together to 0.8, passing 0.4 at 0.25 s; a skip jumps to the
        // end value.
        heading->color = funFactText->color = Color::White().WithAlpha(opacity * time / beat);
        co_await NextFrame();
    }
    heading->color = funFactText->color = Color::White().WithAlpha(opacity);
}

Routine GameplaySceneController::EatEffect(Ref<Image> effect) {
    constexpr float growTime = 0.42F, fadeTime = 0.08F;
    constexpr float endHeight = 10;
    const Vec2 from = effect->object().localPosition();
    effect->object().SetActive(true);
    PlaySound(eatClip);
    for (float time = 0; time < growTime + fadeTime; time += Time::realDelta()) {
        const float grown = Clamp01(time / growTime);
        effect->object().SetLocalScale(grown);
        effect->object().SetLocalPosition(Lerp(from, Vec2(from.x, endHeight), time / (growTime + fadeTime)));
        // Opacity rises with the size, then falls during the last 0.08 s: 0.5 at 0.21 s, 1 at 0.42
        // s and 0.5 again at 0.46 s.
        effect->color = Color::White().WithAlpha(grown - Clamp01((time - growTime) / fadeTime));
        co_await NextFrame();
    }
    effect->object().SetActive(false);
}

}  // namespace Gulpa
