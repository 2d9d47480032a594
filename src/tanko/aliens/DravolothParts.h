#pragma once

#include "tanko/aliens/Enemies.h"

namespace Tanko {

class Dravoloth;

/// A link of a Dravoloth's chain. What is done to it is done to the whole.
class DravolothPart : public Enemies {
public:
    Ref<Dravoloth> dravoloth;
    bool isUsingSkill = false;  ///< Frozen, while a head is thrown off.

    static void Describe(Schema<DravolothPart>& schema);

    void TouchZidel(float affectDuration, Ref<Zidel> pet) override;
    void StunAlien(float duration) override;

    virtual void UseSkill(bool frozen);
    void DestroyBody();
    void StunDravolothBodyPart(float duration) { Enemies::StunAlien(duration); }
    void SetTarget(Ref<Object> leader) { target = leader; }

protected:
    /// The root hands on its own array; the health there is the root's alone.
    Tunables tunables() override { return {speed, Tunable::Unused(), delayEatingDuration}; }
    /// Whether the part that it follows has drawn away.
    bool IsFallingBehind() const;
};

/// One of the two heads. The active one leads, hunts and takes the hits; the other trails.
class DravolothHead : public DravolothPart {
public:
    bool isActiveHead = false;
    Ref<engine::SpriteRenderer> dravolothHealthBar;

    static void Describe(Schema<DravolothHead>& schema);

    void ChangeActiveStatus(bool isActive);
    /// Its object stays active, so that its routines run on.
    void SetHidden(bool hidden);

    bool DeplayWhenBeShoot(Vec2 bulletPos, int damage, float time) override;
    bool PetAttack(int damage) override;
    bool CanPetAttack() const override;
    void UseSkill(bool frozen) override;

protected:
    void ChangeParameter() override {}
    void OnFirstFrame() override;
    void Movement() override;
    Routine DelayEating(float seconds) override;
    Routine ChangedMovement(float period) override;

private:
    void Turn(Vec2 direction);
    void _UpdateScaleInactiveHead(float tempX);
};

/// A segment of the body, which cannot be hurt.
class DravolothBody : public DravolothPart {
public:
    bool PetAttack(int /*damage*/) override { return false; }
    void PetAttack_Folgar(int damage) override;
    void PetAttack_MippetBomb(int damage, Vec2 blast) override;
    void SetZidel(Ref<Zidel> pet) override;

protected:
    void OnFirstFrame() override { StartEatingDelay(delayEatingDuration); }
    void Movement() override;
    Routine DelayEating(float seconds) override;

private:
    Routine DelayElectricShockEffect();
};

}  // namespace Tanko
