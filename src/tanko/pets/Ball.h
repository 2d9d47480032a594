#pragma once

#include "tanko/Common.h"
#include "tanko/level/Tunables.h"

namespace Tanko {

/// One of Mippet's balls. It homes in on its alien with a swerve, and hits the first that it touches.
class Ball : public Component {
public:
    float speed = 0, speed_Upgraded = 0;
    int attackDamage = 0, attackDamage_Upgraded = 0;
    Ref<Object> target;
    float movrikBuff = 1;
    Vec2 originalPos{0, 0};
    float movementOffset = 0;  ///< By how much the swerve changes in a step.
    float currentOffsetValue = 0;
    bool isStarted = false;
    Sound burstClip;  ///< When it bursts on the floor, having lost its alien.

    static void Describe(Schema<Ball>& schema);

    void Init(Ref<Object> alien, float offset, float buffValue, bool isUpgraded);
    Parameters GetParameter() { return ReadTunables(tunables()); }
    void SetParameter(const Parameters& newValue) { WriteTunables(tunables(), newValue); }

protected:
    void OnCreate() override { ChangeParameter(); }
    void OnPhysicsStep() override;
    void OnTriggerBegin(Collider& other) override;

private:
    Tunables tunables() { return {speed, attackDamage, speed_Upgraded, attackDamage_Upgraded}; }
    void ChangeParameter();
    Vec2 straightVelocity() const { return engine::Normalized(target->position() - position()) * speed; }
    void Home();
};

}  // namespace Tanko
