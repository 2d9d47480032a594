#pragma once

#include "data/gulpa/Enums.h"
#include "data/testing/Parameters.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace Gulpa {

class AbilityManager;
class PlayableFishController;

/// The rows that every ability's table begins with; the meaning of any further row is the ability's own.
namespace AbilityRow {
inline constexpr std::size_t duration = 0;
inline constexpr std::size_t cooldown = 1;
}  // namespace AbilityRow

/// One ability of the player's fish. It stands on the fish's own object.
class AbilityController : public engine::Component {
public:
    AbilityName abilityName = AbilityName::Dash;
    engine::Ref<AbilityManager> abilityManager;
    float currentAbilityDuration = 0;  ///< Seconds left; at 0 no time limit runs.
    int abilityLv = 0;                 ///< The level that it was last started at.
    bool isActive = false;

    static void Describe(engine::Schema<AbilityController>& schema);

    bool IsActive() const { return isActive; }
    virtual bool IsMaxLv() const;
    virtual void Init(engine::Ref<AbilityManager> manager) { abilityManager = manager; }
    /// False when it refuses.
    virtual bool StartAbility(float abilityDuration, const ParameterRows& abilityParameter, int level) = 0;
    /// Counts the time down, and ends the ability when it has run out.
    virtual void UpdateAbility();
    virtual void EndAbility() = 0;

protected:
    /// False when it is running already.
    bool ActiveAbility(int level, float duration);
    void DisableAbility();

    PlayableFishController& fish() const;
    /// The entry of a row for the level that it was started at.
    float AtLevel(const Parameters& row) const { return row.at(abilityLv - 1); }
    void UpdateSpeedBubbles();
};

}  // namespace Gulpa
