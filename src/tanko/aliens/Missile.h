/*
 * Declares a missile that homes on prey, and that can be shot down, pushed upwards for a while or
 * turned on the Zentrak that fired it.
 */
#pragma once

#include "tanko/aliens/Projectile.h"

namespace Tanko {

class Zentrak;

/// A Zentrak's homing missile, which can be shot down.
class Missile : public Projectile {
public:
    float speed_UsingSkill = 0;
    int HP = 0;  ///< In shots.
    // Set by TouchCorva, and used in the flight only while a push lasts.
    float pushSpeed = 0;

    static void Describe(Schema<Missile>& schema);

    void Init(Zentrak& zentrak, bool changeSpeed);
    void Damaged(int bulletLevel);
    bool TouchCorva(float newPushSpeed, float pushDuration);
    bool ActiveGarvothSkill(int damage) override;
    void DestroyMissile(bool addSmoke) { Remove(addSmoke); }

protected:
    Tunables tunables() override;
    void ChangeParameter() override;
    void OnPhysicsStep() override;
    void OnTriggerBegin(Collider& other) override;

private:
    Routine CorvaPush(float duration);
    void PointAlongFlight();
};

}  // namespace Tanko
