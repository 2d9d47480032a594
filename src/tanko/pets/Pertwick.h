#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Hops under the lowest fish and bounces it back up. Upgraded, it also throws the aliens that walk the floor.
class Pertwick : public Pet_Fish {
public:
    bool isActive = true;   ///< False while it rests after a bounce.
    bool attacked = false;  ///< A throw is cooling down.
    Ref<Object> targetAlien;
    float delayTime = 0;
    float delayAttackTime = 0;
    float alienFlyTime = 0;
    float alienStunDuration = 0;
    float speed_Upgraded = 0;  ///< While it is after an alien.
    int attackDamage = 0;
    Sound pushClip, stunUpClip, stunDownClip;

    static void Describe(Schema<Pertwick>& schema);

protected:
    void OnFirstFrame() override;
    void OnTriggerStay(Collider& other) override;
    Tunables tunables() override {
        return {speed, delayTime, delayAttackTime, alienFlyTime, alienStunDuration, attackDamage, speed_Upgraded};
    }
    Routine ChangedMovement(float time) override;
    void Movement() override;

private:
    void FindEnemy();
    void ChooseDirection();
    void ThrowAlien(Collider& other);
    void Fling(Object& fish);
};

}  // namespace Tanko
