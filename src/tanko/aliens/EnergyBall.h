#pragma once

#include "tanko/aliens/Projectile.h"

namespace Tanko {

class Vandrel;

/// A Vandrel's homing ball. A shot bats it away, and then it hurts whatever it meets.
class EnergyBall : public Projectile {
public:
    Ref<engine::Animator> myAni;
    float speedChange = 0;  ///< Its speed after a shot, a bounce or a return.
    float speed_Upgraded = 0, speedChange_Upgraded = 0;
    bool isShooted = false;
    bool isUpgraded = false;  ///< It kills every fish on its way.

    static void Describe(Schema<EnergyBall>& schema);

    virtual void Init(Vandrel& vandrel, bool upgraded, Ref<Object> prey);
    virtual void DeplayWhenBeShoot(Vec2 bulletPos);
    bool TouchCorva();
    bool ActiveGarvothSkill(int damage) override;
    void DestroyEnergyBall(bool addSmoke) { Remove(addSmoke); }

protected:
    Tunables tunables() override;
    void OnCreate() override;
    void ChangeParameter() override;
    void OnPhysicsStep() override;
    void OnTriggerBegin(Collider& other) override;

private:
    void HitPrey(Object& prey);
    void HitAlien(Enemies& alien);
};

/// An energy ball inside three shields, which have to be shot off before it can be turned.
class EnergyBallLv2 : public EnergyBall {
public:
    Ref<engine::SpriteRenderer> shieldSprite;
    int shieldHp_1 = 0, shieldHp_2 = 0, shieldHp_3 = 0;  ///< In shots, from the outside in.
    float size = 1;
    int shieldDamaged = 0;
    int shieldLeft = 3;

    static void Describe(Schema<EnergyBallLv2>& schema);

    void Init(Vandrel& vandrel, bool upgraded, Ref<Object> prey) override;
    void DeplayWhenBeShoot(Vec2 bulletPos) override;
    bool ActiveGarvothSkill(int damage) override { return shieldLeft <= 0 && EnergyBall::ActiveGarvothSkill(damage); }
    void ChangeAnimationSpeed(float newSpeed);

protected:
    Tunables tunables() override;
    void ChangeParameter() override;
    void OnFirstFrame() override;
};

}  // namespace Tanko
