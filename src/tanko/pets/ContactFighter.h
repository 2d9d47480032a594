#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

/// A pet that chases an alien, and strikes whichever one it touches.
class ContactFighter : public Pet_Fish {
public:
    float delayAttackTime = 0;
    Sound attackClip;
    bool Attacked = false;  ///< A strike is cooling down.
    bool SeenEnemies = false;
    Ref<Object> target;

    static void Describe(Schema<ContactFighter>& schema);

protected:
    /// Nearer to its target than this it keeps its direction, and so passes through and comes back.
    static constexpr float passingDistance = 1;

    void OnTriggerStay(Collider& other) override;
    bool IsBusy() const override { return static_cast<bool>(target); }

    virtual int strikeDamage() const = 0;
    virtual void FindEnemy();
    virtual void HeadForTarget();
    /// Chooses a target and heads for it.
    void Hunt();
};

}  // namespace Tanko
