#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Charges up; three taps then turn the guppies into money. Upgraded and charged, it shocks the aliens that it touches.
class Zidel : public Pet_Fish {
public:
    static constexpr int fullLevel = 3;

    /// What a guppy turns into: the first in a level, the second in the pocket tank, and upgraded all of them.
    std::vector<Template> ItemHold;
    Template collectModePearl;
    Template lightning;
    Sound fullChargeClip, levelUpClip, releasePowerClip;
    int level = 0;
    float rechargeTime = 0;
    float delayAttackTime = 0;
    float recoveryTime = 0;  ///< How long a shock slows an alien.
    float alienSpeedChange = 1;
    int AttackDamage = 0;
    std::vector<engine::Color> effectColor;  ///< By level.
    Ref<engine::SpriteRenderer> effect;
    bool Attacked = false;

    static void Describe(Schema<Zidel>& schema);

    /// False when it has no charge, and in a battle.
    bool LevelUp();

protected:
    void OnFirstFrame() override;
    void OnTriggerStay(Collider& other) override;
    Tunables tunables() override {
        return {speed, rechargeTime, delayAttackTime, AttackDamage, recoveryTime, alienSpeedChange, DragSwitch()};
    }
    bool AnswerPunch() override;

private:
    Routine RechargePower();
    void LevelChange(int newLevel, Sound clip);
    void ReleasePower();
    Routine DropItem_Upgraded(Vec2 spot);

    engine::RoutineHandle recharge_;
};

}  // namespace Tanko
