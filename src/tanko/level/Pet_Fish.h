#pragma once

#include "tanko/Common.h"

namespace Tanko {

class Kavim;

/// What all pets share: the upgrade flag, wandering, facing, Movrik's buff and the developer tools' hooks.
class Pet_Fish : public Component {
public:
    PetName petName = PetName::Borrim;
    Ref<Kavim> kavim;  ///< Set while this pet is a form that Kavim has taken.
    float speed = 0;
    Vec2 FishMovement{0, 0};
    float timeChangedVelocity = 0;  ///< Seconds between changes of direction.
    Ref<engine::Animator> myAni;
    Ref<engine::Body> myBody;
    bool isUpgraded = false;
    float movrikBuff = 1;                  ///< Multiplies the damage that the pet deals.
    Ref<engine::Animator> movrikSkillAni;  ///< A pet without one cannot be buffed.
    bool isVirtualMode = false;

    static void Describe(Schema<Pet_Fish>& schema);

    /// Lets whatever depends on this pet look again, when it arrives or leaves.
    virtual void ResetInitPet() {}
    virtual bool TouchEbrunPunch();
    virtual std::vector<float> GetParameter() const { return {}; }
    virtual void SetParameter(const std::vector<float>& /*newValue*/) {}

    bool MovrikBuff(Sound skillClip, float damageChange);
    void StopMovrikBuff();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override { Movement(); }

    virtual void ChangeParameter();
    /// `tempX` is the direction's x before its latest change.
    virtual void _UpdateScale(float tempX);
    virtual Routine ChangedMovement(float time);
    virtual void Movement();
};

}  // namespace Tanko
