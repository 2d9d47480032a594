/*
 * Starts an ability when its button is pressed and shows the cooldown that follows. The time left
 * is not kept here but asked of the AbilityUIController, so a press on one button also cools down
 * the others of that ability, and a button that was hidden can catch up. UseAbility sets that
 * time, and FollowCooldown, called on a press, on enabling and at every frame, starts the Cooldown
 * routine unless it is already running. Init or EmptyButton decides beforehand which kind of
 * button it is.
 */
#include "gulpa/creatures/AbilityButtonController.h"

#include "data/gulpa/GameData.h"
#include "engine/content/Schema.h"
#include "engine/ui/Pointer.h"
#include "gulpa/creatures/AbilityUIController.h"
#include "gulpa/stage/GameplayController.h"
#include "gulpa/stage/PrefabManager.h"

namespace Gulpa {

using namespace engine;

void AbilityButtonController::Describe(Schema<AbilityButtonController>& schema) {
    ENGINE_FIELDS(schema, skillEnableEffect, skillEnableEffect_Background, cooldownEffect, hoverEffect, lockEffect,
                  abilityImg, socket, abilityButton, hoverEffectSpeed);
    ENGINE_HANDLERS(schema, UseAbility, ChangePointerEnterState, ChangeClickState);
}

// Leaves both durations alone: they are 0 until UpdateMaxLvTempState reads them from the
// parameters.
void AbilityButtonController::Init(Sprite buttonSprite, Color color, AbilityName name, const ParameterRows& parameters,
                                   int level, Ref<AbilityUIController> bar) {
    abilityName = name;
    abilityParameter = parameters;
    abilityLv = level;
    backgroundColor = color;
    abilityUIController = bar;
    bar->SetCurrentButton(name, this);
    abilityImg->sprite = buttonSprite;
    // The picture for Dash is drawn with the material of the fish being played.
    if (name == AbilityName::Dash) abilityImg->material = Prefabs().GetPlayableFishMaterial(Level().playableFishName);
    Light(1);
    ChangeLockState(false);
}

void AbilityButtonController::EmptyButton() {
    isEmptyButton = true;
    // Without the bar, OnEnable and OnFrame return at once.
    abilityUIController = {};
    socket->SetActive(false);
    lockEffect->object().SetActive(false);
    abilityButton->interactable = false;
    // A finger that lands on an empty place goes through to the steering.
    abilityButton->SetEnabled(false);
    Get<PointerEvents>()->SetEnabled(false);
}

void AbilityButtonController::ChangeLockState(bool locked) {
    isLocked = locked;
    lockEffect->object().SetActive(locked);
}

void AbilityButtonController::UpdateMaxLvTempState(bool isOn) {
    const int level = isOn ? GameData::maxAbilityLv : abilityLv;
    // Levels count from 1 and the columns from 0, so level 3 reads column 2.
    abilityDuration = abilityParameter.at(AbilityRow::duration).at(level - 1);
    cooldownDuration = abilityParameter.at(AbilityRow::cooldown).at(level - 1);
}

void AbilityButtonController::UseAbility() {
    if (isEmptyButton) return;
    if (isLocked) return Stage().ShowAbilityAdsPanel(abilityName, backgroundColor, abilityImg->sprite, abilityLv);
    // The routine outlasts the cooldown by its fade, so this also stops presses that do not come
    // through the button itself.
    if (remainingCooldown() > 0 || cooling_.running()) return;
    const int level = abilityUIController->GetAbilityLv(abilityName);
    // When the stage refuses, no cooldown begins.
    if (!Stage().StartAbility(abilityName, abilityDuration, abilityParameter, level)) return;
    abilityUIController->SetCoolDownTime(abilityName, cooldownDuration);
    // A hidden button starts no routine; OnEnable does so if time is still left.
    if (running()) FollowCooldown();
}

float AbilityButtonController::remainingCooldown() const { return abilityUIController->GetCoolDownTime(abilityName); }

bool AbilityButtonController::isShieldUp() const {
    return abilityName == AbilityName::Shield && abilityUIController->IsShieldOn();
}

void AbilityButtonController::OnEnable() {
    if (!abilityUIController) return;
    abilityUIController->SetCurrentButton(abilityName, this);
    isPointerEnter = isClicking = false;
    // It may have been hidden in mid-cooldown.
    cooldownEffect->object().SetActive(false);
    Light(1);
    abilityButton->interactable = true;
    // Comes after the reset to a usable look, so that a cooldown with time left replaces it.
    FollowCooldown();
}

void AbilityButtonController::OnFrame() {
    constexpr float pressedGlow = 0.7F;
    if (!abilityUIController) return;
    FollowCooldown();
    float& glow = hoverEffect->color.a;
    // Both are needed, so a finger that slides off lets the glow fade. At a speed of 5 it reaches
    // 0.7 in 0.14 seconds.
    const float target = isClicking && isPointerEnter ? pressedGlow : 0;
    glow = isShieldUp() ? 0 : MoveTowards(glow, target, Time::delta() * hoverEffectSpeed);
}

void AbilityButtonController::FollowCooldown() {
    // Asked at every frame, this also notices a cooldown that another button or the bar began.
    if (remainingCooldown() > 0 && !cooling_.running()) cooling_ = Start(Cooldown());
}

Routine AbilityButtonController::Cooldown() {
    constexpr float fadeTime = 0.2F;
    abilityButton->interactable = false;
    Light(0);
    cooldownEffect->fillAmount = 1;
    cooldownEffect->object().SetActive(true);
    while (remainingCooldown() > 0) {
        skillEnableEffect->color.a = isShieldUp() ? 1 : 0;
        // With 3 of 12 seconds left, a quarter is filled. While the shield is up the fill stands
        // still and the button stays lit.
        if (!isShieldUp()) cooldownEffect->fillAmount = remainingCooldown() / cooldownDuration;
        co_await NextFrame();
    }
    cooldownEffect->object().SetActive(false);
    for (float time = 0; time < fadeTime;) {
        time += Time::delta();
        // The last step may overshoot the fade time, hence the clamp. The button can be pressed
        // again only after the fade.
        Light(Clamp01(time / fadeTime));
        co_await NextFrame();
    }
    abilityButton->interactable = true;
}

void AbilityButtonController::Light(float share) {
    skillEnableEffect->color.a = share;
    // Scales the colour's own alpha: 0.6 at half light gives 0.3.
    skillEnableEffect_Background->color = backgroundColor.WithAlpha(backgroundColor.a * share);
}

}  // namespace Gulpa
