#pragma once

#include <vector>

#include "data/gulpa/Enums.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

namespace Gulpa {

class AdsBubbleButton;
class AdsBubbleManager;

/// Lets the player choose the ability that an ad will raise to its top level for the rest of the stage.
class AdsBubblePanel : public engine::Component {
public:
    std::vector<engine::Ref<AdsBubbleButton>> adsBubbleButtonList;  ///< By `AbilityName`.
    engine::Ref<engine::Text> abilityNameText, maxSkillName, maxSkillInfo;

    engine::Ref<AdsBubbleManager> adsBubbleManager;
    AbilityName currentAbility = AbilityName::Dash;
    bool isInteractable = false;  ///< Not while it waits for the ad.

    static void Describe(engine::Schema<AdsBubblePanel>& schema);

    void SetupAdsBubbleButton(engine::Sprite sprite, engine::Color color, AbilityName name);
    /// Lists what can be raised, and chooses the first.
    void ResetState();
    void ShowAbilityInfo(AbilityName name);
    void ShowAds();
    void HidePanel();
    void AdsBubbleResult(bool isSuccess);

private:
    AdsBubbleButton& ButtonOf(AbilityName name) const;
    engine::Object& infoArea() const { return *abilityNameText->object().parent(); }
};

}  // namespace Gulpa
