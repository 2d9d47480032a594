#pragma once

#include "data/gulpa/Enums.h"
#include "engine/ui/Image.h"

namespace Gulpa {

class AdsBubblePanel;

/// One ability on the ad bubble's panel: grey until it is pressed or chosen.
class AdsBubbleButton : public engine::Component {
public:
    engine::Ref<engine::Image> enableEffectImg_Glow, enableEffectImg_Fill, enableEffectImg_Background, abilityImg;
    float transitionSpeed = 7;

    engine::Ref<AdsBubblePanel> adsBubblePanel;
    AbilityName abilityName = AbilityName::Dash;
    engine::Color backgroundColor;
    engine::Vec4 abilityImgColor{0, 0, 0, 0};  ///< The icon's colour adjustment when fully lit.
    float transitionValue = 0;                 ///< How far it is lit.
    bool isPointerEnter = false, isClicking = false;
    bool isActive = false;  ///< It is the chosen one.

    static void Describe(engine::Schema<AdsBubbleButton>& schema);

    void Init(engine::Sprite sprite, engine::Color color, AbilityName name, engine::Ref<AdsBubblePanel> panel);
    void ShowAbilityInfo();
    void ChangePointerEnterState(bool state) { isPointerEnter = state; }
    void ChangeClickState(bool state) { isClicking = state; }
    void ResetState() { isActive = false; }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void UpdateEnableEffectColor();
};

}  // namespace Gulpa
