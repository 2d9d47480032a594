#pragma once

#include <array>

#include <vector>

#include "data/gulpa/PlayerData.h"
#include "engine/render/Sprite.h"
#include "gulpa/creatures/AbilityController.h"

namespace Gulpa {

class AbilityButtonController;
class AdsBubbleManager;

/// The ability bar: it sets up the buttons of every layout, owns the cooldowns and shows what is running.
class AbilityUIController : public engine::Component {
public:
    template <class T>
    using ByAbility = std::array<T, PlayerData::abilityCount>;

    std::vector<engine::Sprite> abilityButtonSprites;     ///< By `AbilityName`.
    std::vector<engine::Sprite> dashPlayableFishSprites;  ///< By `PlayableFishName`.
    std::vector<engine::Sprite> abilityIconSprites;       ///< An empty place, Speed, Shield and Invisible.
    std::vector<engine::Color> backgroundColor;           ///< By `AbilityName`.
    /// The children of each are two groups of buttons, then Dash and Suck. The groups are a row and a column of the
    /// six other abilities or, in the swap layout, two pages of three.
    engine::Ref<engine::Object> bigButtonTransform, smallButtonTransform, swapButtonTransform;
    engine::Ref<engine::Object> currentAbilityIcons;
    engine::Ref<AdsBubbleManager> adsBubbleManager;

    ByAbility<ParameterRows> abilityParameters;
    ByAbility<float> coolDownTime{};  ///< Seconds left.
    /// The button that was shown last; empty for an ability that the player does not have.
    ByAbility<engine::Ref<AbilityButtonController>> currentButtons;
    std::vector<AbilityName> currentAbilities;  ///< Those with an icon, in the order they started.
    bool swapIndex = true;                      ///< The swap layout is on its first page.
    bool shieldOn = false;

    static void Describe(engine::Schema<AbilityUIController>& schema);

    /// The level that a press uses: the stored one, unless an ad has raised it for this stage.
    int GetAbilityLv(AbilityName name) const;
    bool GetMaxLvTempState(AbilityName name) const;
    void UpdateMaxLvTempState(AbilityName name, bool isOn);
    float GetCoolDownTime(AbilityName name) const { return coolDownTime.at(engine::Index(name)); }
    void SetCoolDownTime(AbilityName name, float seconds) { coolDownTime.at(engine::Index(name)) = seconds; }
    bool IsShieldOn() const { return shieldOn; }
    void SetCurrentButton(AbilityName name, engine::Ref<AbilityButtonController> button);
    void ActivePotionAbilityMaxLv();

    void AddCurrentAbility(AbilityName name);
    void RemoveCurrentAbility(AbilityName name);

    /// Both read their stored setting again; a new type needs the size after it.
    void UpdateDisplayType();
    void UpdateDisplaySize();
    void SwapAbilityButtons();

    /// Chooses the ability that `UnlockAbility` will unlock, after the ad.
    void SetUnlockPos(AbilityName name) { unlockPos = name; }
    void UnlockAbility();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ChangeParameter();
    void SetupButtons(AbilityName name);
    std::vector<engine::Ref<AbilityButtonController>> ButtonsOf(AbilityName name) const;
    void UpdatecurrentAbilityIcons();

    AbilityName unlockPos = AbilityName::Flash;
};

}  // namespace Gulpa
