/*
 * Fades one ability's button between grey and lit. The handlers and the panel's choice only set
 * flags; OnFrame moves transitionValue towards the state they call for, and
 * UpdateEnableEffectColor derives every colour from that one value.
 */
#include "gulpa/creatures/AdsBubbleButton.h"

#include "engine/content/Schema.h"
#include "gulpa/creatures/AdsBubblePanel.h"
#include "gulpa/stage/PrefabManager.h"

namespace Gulpa {

using namespace engine;

void AdsBubbleButton::Describe(Schema<AdsBubbleButton>& schema) {
    ENGINE_FIELDS(schema, enableEffectImg_Glow, enableEffectImg_Fill, enableEffectImg_Background, abilityImg,
                  transitionSpeed);
    ENGINE_HANDLERS(schema, ShowAbilityInfo, ChangePointerEnterState, ChangeClickState);
}

void AdsBubbleButton::Init(Sprite sprite, Color color, AbilityName name, Ref<AdsBubblePanel> panel) {
    backgroundColor = color;
    abilityName = name;
    adsBubblePanel = panel;
    abilityImg->sprite = sprite;
    if (name == AbilityName::Dash) {
        abilityImg->material = Prefabs().GetPlayableFishMaterial(Level().playableFishName);
        // Taken before the first repaint, which overwrites the material's adjustment. Without it
        // the fish's own colours would be lost.
        abilityImgColor = abilityImg->material.hslaAdjust;
    } else {
        abilityImg->material = Prefabs().GetMonochromeMaterial();
    }
    abilityImg->material.flashColor = Color::Black();
}

void AdsBubbleButton::ShowAbilityInfo() { adsBubblePanel->ShowAbilityInfo(abilityName); }

void AdsBubbleButton::OnEnable() {
    transitionValue = 0;
    UpdateEnableEffectColor();
}

void AdsBubbleButton::OnFrame() {
    // Dragging the pointer off a pressed button dims it again, unless it is the chosen one.
    const bool lit = isActive || (isClicking && isPointerEnter);
    // Real time keeps the fade moving while the game's time is stopped. At a speed of 7 a full
    // change takes about 0.14 seconds.
    transitionValue = MoveTowards(transitionValue, lit ? 1 : 0, Time::realDelta() * transitionSpeed);
    UpdateEnableEffectColor();
}

void AdsBubbleButton::UpdateEnableEffectColor() {
    constexpr float fillAlpha = 0.7F, unlitShade = 0.4F;
    const Vec4 unlitColor{0, -1, -0.2F, 0};
    enableEffectImg_Glow->color = Color::White().WithAlpha(transitionValue);
    enableEffectImg_Fill->color = Color::White().WithAlpha(fillAlpha * transitionValue);
    enableEffectImg_Background->color = backgroundColor.WithAlpha(backgroundColor.a * transitionValue);
    // Halfway, with an icon adjustment of zero, this gives (0, -0.5, -0.1, 0) and the flash below
    // is 0.2.
    abilityImg->material.hslaAdjust = Lerp(unlitColor, abilityImgColor, transitionValue);
    abilityImg->material.flashAmount = (1 - transitionValue) * unlitShade;
}

}  // namespace Gulpa
