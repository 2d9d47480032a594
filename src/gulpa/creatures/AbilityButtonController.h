#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "gulpa/creatures/AbilityController.h"

namespace Gulpa {

class AbilityUIController;

/// One button of the ability bar. An ability has one in each layout, and they all show the bar's cooldown.
class AbilityButtonController : public engine::Component {
public:
    engine::Ref<engine::Image> skillEnableEffect, skillEnableEffect_Background;  ///< Lit while it is usable.
    engine::Ref<engine::Image> cooldownEffect, hoverEffect, lockEffect, abilityImg;
    engine::Ref<engine::Object> socket;  ///< Keeps the scenery from showing through while it cools down.
    engine::Ref<engine::Button> abilityButton;
    float hoverEffectSpeed = 5;  ///< Alpha a second.

    engine::Ref<AbilityUIController> abilityUIController;
    engine::Color backgroundColor;
    AbilityName abilityName = AbilityName::Dash;
    ParameterRows abilityParameter;
    int abilityLv = 1;                                ///< As stored.
    float abilityDuration = 0, cooldownDuration = 0;  ///< What the next press uses.
    bool isPointerEnter = false, isClicking = false;
    bool isLocked = true;
    bool isEmptyButton = false;

    static void Describe(engine::Schema<AbilityButtonController>& schema);

    void Init(engine::Sprite buttonSprite, engine::Color color, AbilityName name, const ParameterRows& parameters,
              int level, engine::Ref<AbilityUIController> bar);
    void EmptyButton();
    void ChangeLockState(bool locked);
    void UpdateMaxLvTempState(bool isOn);
    /// Also works while the button is hidden.
    void UseAbility();
    void ChangePointerEnterState(bool state) { isPointerEnter = state; }
    void ChangeClickState(bool state) { isClicking = state; }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    float remainingCooldown() const;
    bool isShieldUp() const;
    void FollowCooldown();
    engine::Routine Cooldown();
    void Light(float share);

    engine::RoutineHandle cooling_;
};

}  // namespace Gulpa
