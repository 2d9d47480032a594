#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Punches when tapped, which sets off the pet or fish that it hits, and falls asleep after a few punches.
/// Upgraded, it hunts aliens in a battle.
class Ebrun : public Pet_Fish {
public:
    Ref<Object> sleepEffect;
    Sound punchClip;
    float cooldownTime = 0, sleepTime = 0;
    float cooldownTime_VirtualMode = 0, sleepTime_VirtualMode = 0;
    float delayAttackTime = 0;
    float speed_AttackMode = 0;
    int punchLimit = 0;  ///< The punch after this many sends it to sleep.
    int attackDamage = 0;
    float stunRate = 0;
    float stunDuration = 0;
    bool isPunchable = false;
    bool attackMode = false;
    bool isSleeping = false;
    int punchCount = 0;
    bool swimUp = true;
    float offsetY = 0;  ///< Its upward speed as it bobs in its sleep.
    Ref<Object> target;

    static void Describe(Schema<Ebrun>& schema);

    /// False while it rests, and in a battle.
    bool Punch();
    bool IsAttackMode() const { return attackMode; }
    int GetAttackDamage() const { return Buffed(attackDamage); }

protected:
    void OnFirstFrame() override;
    Tunables tunables() override {
        return {speed,           cooldownTime, sleepTime, punchLimit,  DragSwitch(),
                delayAttackTime, attackDamage, stunRate,  stunDuration};
    }
    void Movement() override;
    bool IsBusy() const override { return !isPunchable || target; }

private:
    void Swing();
    Routine CooldownSkill(float time);
    Routine Sleep();
    void FindEnemy();
    void Hunt();
    void Punch_AttackMode();
};

}  // namespace Tanko
