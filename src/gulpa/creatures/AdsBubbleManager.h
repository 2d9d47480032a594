#pragma once

#include <array>

#include "data/gulpa/PlayerData.h"
#include "engine/render/Sprite.h"
#include "gulpa/creatures/AbilityController.h"

namespace Gulpa {

class AbilityUIController;
class AdsBubblePanel;

/// Sends the mermaid with her ad bubble, and keeps which abilities an ad has raised to the top for this stage.
class AdsBubbleManager : public engine::Component {
public:
    engine::Ref<AdsBubblePanel> adsBubblePanel;

    engine::Ref<AbilityUIController> abilityManager;
    bool canCreateFish = true;  ///< Some ability can still be raised.
    bool canCountDown = false;
    float appearDuration_Min = 0, appearDuration_Max = 0;
    float newFishDuration = -1;  ///< Seconds to the next mermaid; negative while she or her bubble is about.
    int maxFish = 0;             ///< Mermaids left in this stage.
    int maxAbilityNumber = 0;
    std::array<bool, PlayerData::abilityCount> maxLvTempState{};

    static void Describe(engine::Schema<AdsBubbleManager>& schema);

    void Init(engine::Ref<AbilityUIController> bar);
    void SetupAdsBubbleButton(engine::Sprite sprite, engine::Color color, AbilityName name);
    void StartCountDown() { canCountDown = true; }
    void StopCountDown() { canCountDown = false; }
    void CreateMermaid();
    void AdsBubbleDestroyed(bool showPanel);
    void AdsBubbleResult(bool isSuccess);

    bool GetMaxLvTempState(AbilityName name) const { return maxLvTempState.at(engine::Index(name)); }
    void SetMaxLvTempState(AbilityName name, bool isOn);
    /// The player has the ability, and an ad would raise it.
    bool CanActiveAd(AbilityName name) const;

    /// Takes the schedule from a mermaid's parameters.
    void SetParameter(const Parameters& newValue);
    void ChangeParameter();

protected:
    void OnFrame() override;

private:
    bool CanActiveAnyAd() const;
    void DrawWait();
};

}  // namespace Gulpa
