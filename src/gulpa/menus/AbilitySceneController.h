/*
 * Declares the ability screen: the sounds, pictures and texts it is given, the state of the page
 * shown, and the handlers that change it. The handlers for browsing and paying, and the ad's
 * reward, work on `currentInfoIndex`, so the page on view is the ability that gets raised.
 */
#pragma once

#include <string>
#include <vector>

#include "data/gulpa/Enums.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "engine/render/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gulpa/menus/SaveErrorPanel.h"
#include "shell/ads/UIController_AdsEnable.h"

namespace Gulpa {

/// The screen where the food bank, or a watched ad, raises an ability by a level.
class AbilitySceneController : public UIController_AdsEnable {
public:
    engine::Sound BGMusic, maxLvClip, notEnoughFoodBankClip, learnAbilityClip, clickClip;
    std::vector<engine::Sprite> abilityIconSprites;  ///< By `AbilityName`, as are the colours.
    std::vector<engine::Color> abilityBgColor;
    // For the price: red when the food bank can't cover it, green when it can.
    engine::Color redColor, greenColor;
    std::string defaultChatText = "Fish learn abilities by consuming food bank points.";
    std::string sorryChatText = "Sorry, you don’t have enough food bank points!";
    std::string thankChatText = "Thank you.";

    engine::Ref<engine::Image> abilityBackground, abilityIcon;
    engine::Ref<engine::Object> dashPicture, pricePanel;
    engine::Ref<engine::Text> abilityNameText, descriptionText, levelText, powerText, maxLvText, learnLevelText;
    engine::Ref<engine::Text> playerTitleText, chatBubbleText, foodbankValueText, learnPriceText;
    engine::Ref<engine::Particles> learnEffect;
    engine::Ref<engine::Animator> foodBankFlashEffect;

    // The button is shown later than its panel, so the two are switched separately.
    engine::Ref<engine::Object> congratulationPanel, congratulationButton;
    engine::Ref<engine::Text> newPlayerTitleText;
    engine::Ref<engine::Object> nextLvInfoPanel, nextLvInfoPanel_MaxLv;
    engine::Ref<engine::Text> nextPowerText, maxHeadingText, maxPowerText, maxSkillText, maxSkillDescriptionText;
    engine::Ref<SaveErrorPanel> savingError;

    // Stands for the `AbilityName` as well as the place in the level, icon and colour lists, so
    // these must keep the same order.
    int currentInfoIndex = 0;
    int titleIndex = 0;  ///< How many abilities are at the top level.
    // Set on the first frame; it must be above 0 before any browsing, which takes a remainder by
    // it.
    int maxAbility = 0;  ///< How many may be browsed.
    // True while `UseFoodBank` runs, so a call made from within it does nothing.
    bool isClicking = false;

    static void Describe(engine::Schema<AbilitySceneController>& schema);
    static int GetLearnPrice(int abilityIndex);

    void NextAbility() { Browse(1); }
    void PrevAbility() { Browse(-1); }
    void UseFoodBank();
    // Takes nothing from the food bank, and does nothing if the ability is already at the top
    // level.
    void GiveAdsReward() override { LearnProgressUp(); }
    void ShowNextLvInfo();
    void HideCongratulationPanel();
    void ReturnMainMenu();
    void ChangeChatBubbleText(const std::string& text) { chatBubbleText->text = text; }

protected:
    void OnFirstFrame() override;

private:
    AbilityName ability() const { return static_cast<AbilityName>(currentInfoIndex); }

    void Browse(int step);
    void ChangeAbilityInfo(int abilityIndex);
    void ShowLevel(int level);
    void LearnProgressUp();
    void PlayLearnProgressUpEffect();
    void ShowCongratulationPanel();
    void UpdatePlayerTitleIndex();
    void ChangeTitleText(engine::Text& label) const;
    void UpdateFoodBankText();

    // Keeps what `ShowLateFailures` returned for as long as this screen lives.
    engine::Subscription lateFailures_;
};

}  // namespace Gulpa
