#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// Marks an alien and throws volleys of homing balls at it, without ever chasing it.
class Mippet : public Pet_Fish {
public:
    Template ballPrefab;
    int attackNumber = 0, attackNumber_Upgraded = 0;  ///< Balls in a volley.
    float delayAttackTime = 0;
    Ref<Object> target;
    bool Attacked = false;  ///< A volley or the pause after it is on, and the target stays.
    Sound attackClip;
    Ref<Object> targetEffect;
    std::vector<Vec2> ballPos;  ///< Where the balls start, about Mippet.

    static void Describe(Schema<Mippet>& schema);

    /// The first ball flies straight; the others swerve to either side in turn, wider and wider.
    static float GetBallMovementOffset(int ballIndex);
    void ThrowBall();

protected:
    void OnFirstFrame() override;
    Tunables tunables() override { return {speed, attackNumber, delayAttackTime, attackNumber_Upgraded}; }
    void Movement() override;
    bool IsBusy() const override { return static_cast<bool>(target); }
    void OnLeftTank() override { targetEffect->Destroy(); }

private:
    void FindEnemy();
    void FindEnemy_Upgraded();
    void ShowMarker();
    Routine StartThrowBall();
};

}  // namespace Tanko
