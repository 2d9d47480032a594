#pragma once

#include "tanko/Common.h"
#include "tanko/level/Tunables.h"

namespace Tanko {

class Kavim;

/// What all pets share: the upgrade flag, wandering, facing, Movrik's buff and the developer tools' hooks.
class Pet_Fish : public Component {
public:
    /// How many times faster a pet swims when it is after something.
    static constexpr float chaseFactor = 2.5F;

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
    /// True when the punch set something off.
    virtual bool TouchEbrunPunch();
    Parameters GetParameter() { return ReadTunables(tunables()); }
    void SetParameter(const Parameters& newValue) { WriteTunables(tunables(), newValue); }

    bool MovrikBuff(Sound skillClip, float damageChange);
    void StopMovrikBuff();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override { Movement(); }
    void OnDestroy() override;

    virtual Tunables tunables() { return {}; }
    virtual void ChangeParameter();
    /// `tempX` is the direction's x before its latest change.
    virtual void _UpdateScale(float tempX);
    virtual Routine ChangedMovement(float time);
    virtual void Movement();
    /// While this holds, wandering leaves the direction alone.
    virtual bool IsBusy() const { return false; }
    /// What a punch does to a pet that is no form of Kavim; true when it did something.
    virtual bool AnswerPunch() { return false; }
    /// The pet has been removed from a tank that goes on, and has left its container.
    virtual void OnLeftTank() {}

    void DecideUpgrade();
    /// Takes the direction, and turns to face it.
    void Steer(Vec2 direction) { _UpdateScale(std::exchange(FishMovement, direction).x); }
    void SteerAtRandom();
    Vec2 DirectionTo(const Object& other) const { return engine::Normalized(other.position() - position()); }
    float DistanceTo(const Object& other) const { return engine::Distance(position(), other.position()); }
    bool facesLeft() const { return object().localScale().x > 0; }
    /// Handles a contact that is there already, since it will not begin again.
    void TouchIfOverlapping(const Object& other);

    /// `damage` with Movrik's buff.
    int Buffed(int damage) const { return engine::ToInt(movrikBuff * static_cast<float>(damage)); }
    /// Sets the flag, a member of this pet, and clears it after `seconds`.
    void Hold(bool& flag, float seconds);
    /// Waits until `remaining`, a member of this pet, has run out.
    static Routine CountDown(float& remaining);
    /// Ends such a countdown; false when none was running.
    static bool CutShort(float& remaining) { return std::exchange(remaining, 0.0F) > 0; }
    /// The tunable that lets a tester drag the pet about.
    Tunable DragSwitch();
};

}  // namespace Tanko
