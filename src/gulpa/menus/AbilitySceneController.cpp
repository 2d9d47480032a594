/*
 * Shows one ability at a time and raises its level for food bank points or an ad's reward. Both
 * ways end in `LearnProgressUp`, which changes the player data, redraws the page, plays the
 * effects and saves. `currentInfoIndex` ties these together: browsing sets it, and prices, texts
 * and learning read it. The player's title follows from how many abilities have reached the top
 * level.
 */
#include "gulpa/menus/AbilitySceneController.h"

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "engine/content/Schema.h"
#include "gulpa/menus/AbilityTexts.h"
#include "gulpa/stage/Services.h"

namespace Gulpa {

using namespace engine;

namespace {

constexpr int topLevel = GameData::maxAbilityLv;

struct Title {
    const char* name;
    Color outline;  ///< From 0 to 255.
};

// Indexed by the number of abilities at the top level, from none to all of them, hence one entry
// more than there are abilities.
constexpr std::array<Title, GameData::abilityNumber + 1> titles{{
    {"", {1, 1, 1, 0}},
    {"AMATEUR", {72, 72, 72, 255}},
    {"APPRENTICE", {219, 170, 0, 255}},
    {"PROFESSIONAL", {0, 215, 11, 255}},
    {"MASTER", {0, 201, 224, 255}},
    {"PROFESSOR", {0, 72, 255, 255}},
    {"SCIENTIST", {168, 0, 255, 255}},
    {"POLYHISTOR", {219, 0, 191, 255}},
    {"ORACLE", {235, 0, 0, 255}},
}};

// Returns a reference into the player data, so raising it changes what is saved.
int& LevelOf(int abilityIndex) { return GameData::playerData->abilityLv.at(abilityIndex); }
int& FoodBank() { return GameData::playerData->foodBank; }

std::string MaxSkillHeading(AbilityName ability) {
    return "<color=#F112DA>" + GameData::GetAbilityMaxSkillName(ability) + "</color>";
}

std::string WithThousandsSeparators(int count) {
    std::string digits = std::to_string(count);
    // Works from the right, so commas already put in don't shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567. The signed size matters, as two digits give -1 and end
    // the loop, where an unsigned value would wrap.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, 1, ',');
    return digits;
}

}  // namespace

void AbilitySceneController::Describe(Schema<AbilitySceneController>& schema) {
    schema.Extends<UIController_AdsEnable>();
    ENGINE_FIELDS(schema, BGMusic, maxLvClip, notEnoughFoodBankClip, learnAbilityClip, clickClip, abilityIconSprites,
                  abilityBgColor, redColor, greenColor, defaultChatText, sorryChatText, thankChatText);
    ENGINE_FIELDS(schema, abilityBackground, abilityIcon, dashPicture, pricePanel, abilityNameText, descriptionText,
                  levelText, powerText, maxLvText, learnLevelText, playerTitleText, chatBubbleText, foodbankValueText,
                  learnPriceText, learnEffect, foodBankFlashEffect);
    ENGINE_FIELDS(schema, congratulationPanel, congratulationButton, newPlayerTitleText, nextLvInfoPanel,
                  nextLvInfoPanel_MaxLv, nextPowerText, maxHeadingText, maxPowerText, maxSkillText,
                  maxSkillDescriptionText, savingError);
    ENGINE_HANDLERS(schema, NextAbility, PrevAbility, UseFoodBank, ShowNextLvInfo, HideCongratulationPanel,
                    ReturnMainMenu, ChangeChatBubbleText);
}

int AbilitySceneController::GetLearnPrice(int abilityIndex) {
    static constexpr std::array prices{500, 1000, 2000, 3000, 4000};
    // Level 1 costs 500 and level 5 costs 4000. Levels above that stay at the last price instead
    // of reading past the array.
    return prices[std::min<std::size_t>(LevelOf(abilityIndex) - 1, prices.size() - 1)];
}

void AbilitySceneController::OnFirstFrame() {
    // Must come before `ChangeAbilityInfo`, which divides by it.
    maxAbility = GameData::GetAbilityUnlockedNumber(GameData::currentModeProgress->unlockedLevel);
    GameManager::audioManager->PlayBackgroundMusic(BGMusic);
    ChangeChatBubbleText(defaultChatText);
    ChangeAbilityInfo(0);
    UpdatePlayerTitleIndex();
    ChangeTitleText(*playerTitleText);
    UpdateFoodBankText();
    lateFailures_ = savingError->ShowLateFailures();
}

void AbilitySceneController::Browse(int step) {
    // The ad's reward goes to `currentInfoIndex`, so browsing during an ad would move it to
    // another ability.
    if (isShowingAds) return;
    ChangeChatBubbleText(defaultChatText);
    ChangeAbilityInfo(currentInfoIndex + step);
}

void AbilitySceneController::ChangeAbilityInfo(int abilityIndex) {
    // Adding `maxAbility` first keeps the remainder from going negative. With 5 abilities, a step
    // back from 0 gives (-1 + 5) % 5 = 4, and a step on from 4 gives 10 % 5 = 0.
    currentInfoIndex = (abilityIndex + maxAbility) % maxAbility;
    const bool isDash = ability() == AbilityName::Dash;
    abilityNameText->text = GameData::GetAbilityDisplayName(ability());
    descriptionText->text = GetAbilityDescription(ability());
    abilityBackground->color = abilityBgColor.at(currentInfoIndex);
    abilityIcon->sprite = abilityIconSprites.at(currentInfoIndex);
    abilityIcon->object().SetActive(!isDash);
    dashPicture->SetActive(isDash);
    ShowLevel(LevelOf(currentInfoIndex));
}

void AbilitySceneController::ShowLevel(int level) {
    const auto spelled = [](int number) { return number < topLevel ? std::to_string(number) : "Max"; };
    const bool canLearn = level < topLevel;
    const std::string power = GetAbilityPowerInfo(ability(), level);
    levelText->text = "Level " + spelled(level);
    maxLvText->object().SetActive(!canLearn);
    powerText->object().SetActive(canLearn);
    learnLevelText->object().SetActive(canLearn);
    pricePanel->SetActive(canLearn);
    // At the top there is no next level, so the price and the learn text, already hidden, are left
    // unfilled.
    if (!canLearn) {
        maxLvText->text = power + "\n\n" + MaxSkillHeading(ability());
        return;
    }
    const int price = GetLearnPrice(currentInfoIndex);
    powerText->text = power;
    learnLevelText->text = "Learn Level " + spelled(level + 1);
    learnPriceText->text = "-" + std::to_string(price) + "x";
    learnPriceText->color = FoodBank() < price ? redColor : greenColor;
}

void AbilitySceneController::UseFoodBank() {
    if (isClicking || isShowingAds || LevelOf(currentInfoIndex) >= topLevel) return;
    isClicking = true;
    const int price = GetLearnPrice(currentInfoIndex);
    if (FoodBank() < price) {
        PlaySound(notEnoughFoodBankClip);
        foodBankFlashEffect->Play("flash");
        ChangeChatBubbleText(sorryChatText);
    } else {
        PlaySound(clickClip);
        // Paid before `LearnProgressUp`, which redraws the price colour from what is left in the
        // bank and then saves, so that the save holds both the payment and the new level. The
        // price was read earlier because it depends on the old level.
        FoodBank() -= price;
        LearnProgressUp();
        UpdateFoodBankText();
    }
    isClicking = false;
}

void AbilitySceneController::LearnProgressUp() {
    // A reference, so the test for the top level further down sees the raised value.
    int& level = LevelOf(currentInfoIndex);
    // An ad's reward can come late, when there is nothing left to learn.
    if (level >= topLevel) return;
    // One step makes a level, so no progress is ever left over.
    ++level;
    GameData::playerData->abilityLearnProgress.at(currentInfoIndex) = 0;
    ChangeAbilityInfo(currentInfoIndex);
    PlayLearnProgressUpEffect();
    if (level == topLevel) ShowCongratulationPanel();
    savingError->Save();
}

void AbilitySceneController::PlayLearnProgressUpEffect() {
    learnEffect->Play();
    PlaySound(learnAbilityClip);
    ChangeChatBubbleText(thankChatText);
}

void AbilitySceneController::ShowCongratulationPanel() {
    constexpr float fanfareSeconds = 3.2F;
    // Counted again here because an ability has just reached the top level. The title on the page
    // itself keeps its old text until the panel is closed.
    UpdatePlayerTitleIndex();
    ChangeTitleText(*newPlayerTitleText);
    PlaySound(maxLvClip);
    ShowPanel(congratulationPanel);
    // The button that goes with the panel stays hidden until the fanfare time is over.
    HidePanel(congratulationButton);
    After(fanfareSeconds, [this] { ShowPanel(congratulationButton); });
}

void AbilitySceneController::HideCongratulationPanel() {
    ChangeTitleText(*playerTitleText);
    ChangeAbilityInfo(currentInfoIndex);
    ChangeChatBubbleText(thankChatText);
    HidePanel(congratulationPanel);
    HidePanel(congratulationButton);
}

void AbilitySceneController::ShowNextLvInfo() {
    // With a top level of 6, an ability at 4 gets the ordinary panel for 5. At 5 the other panel
    // says "Next Level", and at 6, where `next` is 7, it says "Level Max" and still shows the
    // figures for 6.
    const int next = LevelOf(currentInfoIndex) + 1;
    if (next < topLevel) {
        nextPowerText->text = GetAbilityPowerInfo(ability(), next);
        ShowPanel(nextLvInfoPanel);
        return;
    }
    maxHeadingText->text = next > topLevel ? "Level Max" : "Next Level";
    maxPowerText->text = GetAbilityPowerInfo(ability(), topLevel);
    maxSkillText->text = MaxSkillHeading(ability());
    maxSkillDescriptionText->text = GameData::GetAbilityMaxSkillDescription(ability());
    ShowPanel(nextLvInfoPanel_MaxLv);
}

void AbilitySceneController::UpdatePlayerTitleIndex() {
    // Counted from the levels each time rather than kept in step, so it can't drift from the
    // player data.
    titleIndex = static_cast<int>(std::ranges::count(GameData::playerData->abilityLv, topLevel));
}

void AbilitySceneController::ChangeTitleText(Text& label) const {
    label.text = titles.at(titleIndex).name;
    // The table's 0 to 255 becomes 0 to 1 here; 219 turns into about 0.86.
    label.outlineColor = titles.at(titleIndex).outline * (1.0F / 255);
}

void AbilitySceneController::UpdateFoodBankText() { foodbankValueText->text = WithThousandsSeparators(FoodBank()); }

void AbilitySceneController::ReturnMainMenu() { GameManager::LoadScene(SceneName::MainMenu); }

}  // namespace Gulpa
