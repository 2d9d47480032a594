#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Keeps to the lower water and bats sinking food and coins back up. Upgraded, it also bats what aliens shoot.
class Corva : public Pet_Fish {
public:
    Ref<Object> target;
    float delayTime = 0;       ///< Only the developer tools look at it.
    float speed_Upgraded = 0;  ///< In a battle.
    float pushMissileSpeedChange = 0;
    float pushMissileDuration = 0;
    Sound pushClip, pushMissileClip;
    float maxY = 0;  ///< How high it reaches.

    static void Describe(Schema<Corva>& schema);

protected:
    void OnFirstFrame() override;
    void OnTriggerBegin(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    Tunables tunables() override;
    void Movement() override;
    bool IsBusy() const override { return static_cast<bool>(target); }

private:
    void FindTarget();
    void FindMissile_EnergyBall();
    void Swing(Sound clip);
    void ShowGuideLine();

    bool isSwinging_ = false;
};

}  // namespace Tanko
