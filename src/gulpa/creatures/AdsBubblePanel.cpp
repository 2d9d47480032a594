/*
 * Runs the choice of one ability to raise through an ad. ResetState lists the abilities that the
 * manager offers and picks the first, ShowAbilityInfo moves the pick, ShowAds asks the stage for
 * the ad, and AdsBubbleResult applies the outcome to the pick in currentAbility. isInteractable
 * locks the pick while an ad is pending, so the result lands on the ability that was shown.
 */
#include "gulpa/creatures/AdsBubblePanel.h"

#include "data/gulpa/GameData.h"
#include "engine/content/Schema.h"
#include "gulpa/creatures/AdsBubbleButton.h"
#include "gulpa/creatures/AdsBubbleManager.h"
#include "gulpa/stage/GameplayController.h"

namespace Gulpa {

using namespace engine;

void AdsBubblePanel::Describe(Schema<AdsBubblePanel>& schema) {
    ENGINE_FIELDS(schema, adsBubbleButtonList, abilityNameText, maxSkillName, maxSkillInfo);
    ENGINE_HANDLERS(schema, ShowAds, HidePanel);
}

AdsBubbleButton& AdsBubblePanel::ButtonOf(AbilityName name) const { return *adsBubbleButtonList.at(Index(name)); }

void AdsBubblePanel::SetupAdsBubbleButton(Sprite sprite, Color color, AbilityName name) {
    ButtonOf(name).Init(sprite, color, name, this);
}

void AdsBubblePanel::ResetState() {
    // Comes before the loop, because ShowAbilityInfo returns at once while the panel is locked.
    isInteractable = true;
    infoArea().SetActive(false);
    for (const AbilityName name : ValuesOf<AbilityName>()) {
        const bool offered = adsBubbleManager->CanActiveAd(name);
        ButtonOf(name).object().SetActive(offered);
        ButtonOf(name).ResetState();
        // The info area doubles as the mark that a pick was made: ShowAbilityInfo switches it on,
        // so later offers are skipped. With nothing on offer it stays hidden.
        if (offered && !infoArea().activeSelf()) ShowAbilityInfo(name);
    }
}

void AdsBubblePanel::ShowAbilityInfo(AbilityName name) {
    if (!isInteractable) return;
    // The old button is reset before the new one is marked, so picking the same ability twice
    // leaves it active.
    ButtonOf(currentAbility).ResetState();
    ButtonOf(name).isActive = true;
    currentAbility = name;
    abilityNameText->text = GameData::GetAbilityDisplayName(name);
    maxSkillName->text = GameData::GetAbilityMaxSkillName(name);
    maxSkillInfo->text = "(" + GameData::GetAbilityMaxSkillDescription(name) + ")";
    infoArea().SetActive(true);
}

void AdsBubblePanel::ShowAds() {
    if (std::exchange(isInteractable, false)) Stage().ShowAdsBubbleAds();
}

void AdsBubblePanel::HidePanel() {
    if (isInteractable) Stage().HidePanel(object());
}

void AdsBubblePanel::AdsBubbleResult(bool isSuccess) {
    // A failed ad unlocks the panel for another try or for closing; after success it stays locked
    // until the next ResetState.
    isInteractable = !isSuccess;
    if (!isSuccess) return;
    adsBubbleManager->SetMaxLvTempState(currentAbility, true);
    if (currentAbility == AbilityName::Potion) Stage().StopPotionAbilityCooldown();
    Stage().HidePanel(object());
}

}  // namespace Gulpa
