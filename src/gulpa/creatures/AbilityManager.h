#pragma once

#include <array>
#include <bitset>

#include "data/gulpa/PlayerData.h"
#include "engine/render/Particles.h"
#include "gulpa/creatures/AbilityController.h"

namespace Gulpa {

/// Holds the abilities of one fish, combines their speed bonuses and shares three effects between them.
class AbilityManager : public engine::Component {
public:
    engine::Ref<engine::Particles> speedBubbleEffect, afterImageEffect, sparkleEffect;

    engine::Ref<PlayableFishController> playableFishController;
    /// By `AbilityName`. A fury copy has none.
    std::array<engine::Ref<AbilityController>, PlayerData::abilityCount> abilityList;
    float dashSpeed = 0, speedUpSpeed = 0, furySpeed = 0;  ///< Speed factors asked for; 0 is none.
    bool speedChange = false;                              ///< The fish's speed must be worked out again.
    bool isFuryFish = false;

    static void Describe(engine::Schema<AbilityManager>& schema);

    void Init(engine::Ref<PlayableFishController> fish);
    void FuryFishInit();
    void FuryFishGrowthUp();

    bool StartAbility(AbilityName name, float abilityDuration, const ParameterRows& abilityParameter, int abilityLv);
    /// The fish calls it every frame that it is under control.
    void UpdateAbility();
    void EndAbility(AbilityName name);
    void EndAllAbility();
    bool IsActive(AbilityName name) const;
    bool IsMaxLv(AbilityName name) const;
    engine::Ref<AbilityController> GetAbilityController(AbilityName name) const;

    void ChangeAbilitySpeed(AbilityName name, float speed);

    /// An effect plays for as long as any ability asks for it.
    void PlaySpeedBubbleEffect(AbilityName name) { PlayEffect(speedBubbleEffectRequest, name, *speedBubbleEffect); }
    void StopSpeedBubbleEffect(AbilityName name) { StopEffect(speedBubbleEffectRequest, name, *speedBubbleEffect); }
    void PlayAfterImageEffect(AbilityName name) { PlayEffect(afterImageEffectRequest, name, *afterImageEffect); }
    void StopAfterImageEffect(AbilityName name) { StopEffect(afterImageEffectRequest, name, *afterImageEffect); }
    void PlaySparkleEffect() { sparkleEffect->Play(); }

private:
    using Requests = std::bitset<PlayerData::abilityCount>;

    void UpdateAbilitySpeed();
    static void PlayEffect(Requests& requestList, AbilityName name, engine::Particles& effect);
    static void StopEffect(Requests& requestList, AbilityName name, engine::Particles& effect);

    Requests speedBubbleEffectRequest, afterImageEffectRequest;
};

}  // namespace Gulpa
