#pragma once

#include "tanko/Common.h"
#include "tanko/level/Tunables.h"

namespace Tanko {

class Enemies;

/// Something that a walker fires at a fish or a valuable, with a marker on what it is flying at.
class Projectile : public Component {
public:
    Ref<Object> aimEffect;
    float speed = 0;
    Ref<engine::Body> myBody;
    Ref<Object> target;
    Ref<Enemies> owner;
    bool isStarted = false;
    bool isPushed = false;            ///< By Corva.
    bool activeGarvothSkill = false;  ///< Sent back at its owner.
    int garvothSkillAttackDamage = 0;

    static void Describe(Schema<Projectile>& schema);

    /// Sends it back at its owner; true when it turned.
    virtual bool ActiveGarvothSkill(int damage) = 0;
    Parameters GetParameter() { return ReadTunables(tunables()); }
    void SetParameter(const Parameters& newValue) { WriteTunables(tunables(), newValue); }

protected:
    virtual Tunables tunables() = 0;
    void OnCreate() override;
    virtual void ChangeParameter() = 0;

    /// Launched, and not removed earlier in this frame.
    bool IsFlying() const { return isStarted && !object().isDoomed(); }
    bool TargetAvailable() const;
    void LockOn();
    void FlyAt(const Object& goal, float atSpeed);
    /// Hides the marker too.
    void DropTarget();
    /// What sending back has in common; false when it cannot be.
    bool TurnOnOwner(int damage, float markerScale);
    void RemoveBeyond(float margin);
    void Remove(bool addSmoke);
};

}  // namespace Tanko
