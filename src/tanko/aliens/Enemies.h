#pragma once

#include "tanko/Common.h"
#include "tanko/level/Tunables.h"

namespace Tanko {

class Dorbel;
class Zidel;
struct AlienData;

/// What every alien, minion and boss part shares: health, wandering, hunting, knock-back, stun, teleport and death.
class Enemies : public Component {
public:
    /// How the developer overlay writes the hit points.
    struct LabelStyle {
        engine::Color color;
        float size = 28;
    };

    EnemyName alienType = EnemyName::Other;
    bool isUpgraded = false;
    float speed = 0, speed_Upgraded = 0, speed_VirtualMode = 0;  ///< World units a second.
    float delayEatingDuration = 0;                               ///< Seconds from its arrival until it hunts.
    /// Seconds left of the knock-back, of Zidel's slow-down and of the stun.
    float deplayTime = 0, zidelSkillDuration = 0, currentStunDuration = 0;
    int fishSearchLimit = 50;  ///< From this many fish on it takes the first, not the nearest.
    bool hadTeleported = false;
    bool canDamage = true;
    Template portalPrefab;
    Ref<Object> shootingPointer;  ///< Set while an upgraded Harro is in the tank.
    int HP = 0, maxHP = 0, maxHP_Upgraded = 0;
    Ref<engine::SpriteRenderer> healthBar;  ///< The fill; its parent is the frame. Trailing boss parts have none.
    Vec2 EnemiesMovement{0, 0};
    Template ItemHold;
    Sound dieClip, roarClip, portalInClip, portalOutClip;
    Ref<Object> stunEffect, electricShockEffect;
    bool IsDead = false;
    bool isFull = true;  ///< It neither hunts nor eats.
    bool isStunned = false;
    Vec2 avoidVelo{0, 0};
    Ref<engine::Animator> myAni;
    Ref<engine::Body> myBody;
    Ref<Object> target;
    Ref<Dorbel> dorbel;
    Ref<Zidel> zidel;
    std::shared_ptr<AlienData> alienData;  ///< The record that it was restored from, if any.

    static void Describe(Schema<Enemies>& schema);

    /// Looks again for a Harro, who makes the health bar visible.
    virtual void InitPet();
    /// A player's shot, with a knock-back of `time` seconds. False when it bounces off.
    virtual bool DeplayWhenBeShoot(Vec2 bulletPos, int damage, float time);
    virtual bool PetAttack(int damage);
    virtual void PetAttack_Folgar(int damage);
    virtual void PetAttack_MippetBomb(int damage, Vec2 blast);
    virtual bool CanPetAttack() const { return !IsDead && canDamage; }
    virtual void HPChanged(int amount);
    virtual void DiedDropItem();
    virtual void TouchZidel(float affectDuration, Ref<Zidel> pet);
    /// Shows and applies the slow-down; an empty pet ends it.
    virtual void SetZidel(Ref<Zidel> pet);
    virtual void StunAlien(float duration);

    virtual std::shared_ptr<AlienData> GetAlienData() const;
    /// Call it before the first frame.
    virtual void SetAlienData(std::shared_ptr<AlienData> record) { alienData = std::move(record); }
    /// Null for one that is dead or gone.
    static std::shared_ptr<AlienData> RecordOf(Ref<Enemies> alien);
    /// Makes the alien where the record has it, in the alien container.
    static Ref<Enemies> RestoreFrom(const Template& kind, std::shared_ptr<AlienData> record);
    Parameters GetParameter() { return ReadTunables(tunables()); }
    virtual void SetParameter(const Parameters& newValue) { WriteTunables(tunables(), newValue); }
    void ShowHPValue(const LabelStyle& style, int width, int height) const;

    /// Takes the speed, health and look of the plain or the upgraded form.
    void TakeForm(bool upgraded);

protected:
    virtual Tunables tunables() { return {}; }
    static constexpr float deathSeconds = 0.8F;
    static constexpr float knockBackFactor = 2;
    static constexpr float blastSeconds = 0.25F;
    static constexpr float bombKnockSpeed = 4;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerBegin(Collider& other) override;

    virtual void ChangeParameter();
    virtual void Movement();
    virtual void FindTarget();
    virtual void FindTarget_Fish();
    virtual void FindTarget_Money();
    virtual void Teleport() { hadTeleported = true; }
    virtual void SetActiveAlienShootingZone(bool show) { object().Child(0).SetActive(show); }
    virtual Routine StartTeleportSkill();
    virtual Routine Die();
    virtual Routine DelayEating(float seconds);
    virtual Routine ChangedMovement(float period);
    virtual void CheckShootingPointerStatus() { ShowShootingPointer(!IsDead && canDamage); }
    virtual Routine ZidelSkill();
    virtual Routine Stun();

    /// `tempX` is the direction's x before its latest change.
    void _UpdateScale(float tempX);
    /// Takes the valuable, and its worth from the player. False when it was taken already.
    bool CollectMoney(Object& coin);
    /// Eats the fish, or in Time mode steals the valuable. False when there was nothing to get.
    bool Devour(Object& prey);

    // The steps of the start-up, for the kinds that leave some out.

    static bool RollUpgrade();
    /// Roars, picks a direction and fills the health bar.
    void Arrive();
    void StartEatingDelay(float seconds) { eatingDelay_ = Start(DelayEating(seconds)); }
    void StartWandering();
    void ScaleHealthBar(float factor);

    /// Takes the direction, and turns to face it.
    void Steer(Vec2 direction) { _UpdateScale(std::exchange(EnemiesMovement, direction).x); }
    Vec2 DirectionTo(const Object& other) const { return engine::Normalized(other.position() - position()); }
    bool FacesRight() const { return object().localScale().x < 0; }
    /// Sets the velocity from the direction, the speed and whatever slows it.
    void Swim();
    /// Applies a running knock-back or stun. False when it is free to swim.
    bool IsHeldBack();
    void KnockBack(Vec2 velocity, float seconds);
    /// A newborn's burst of speed, after which it can be shot.
    Routine DashOut(Vec2 direction);
    virtual void FaceWhileDashing() { _UpdateScale(0); }
    /// Eats a target that lies against it already, since that contact will not begin again.
    void BiteIfTouching();
    bool HasLiveTarget() const { return target && target->active(); }
    Routine WaitWhileStunned();
    /// Time stands still for it while it is stunned.
    Routine CountDown(float seconds);
    void BeginTeleport();
    /// Marks it dead and takes it out of the alien container.
    void LeaveTheFight();
    void DropReward(Vec2 where);
    /// Starts the fall and the animation of its death.
    void Sink();

    static void DrawBar(engine::SpriteRenderer& bar, float share);
    void DrawHealthBar();
    /// Keeps the bar from being mirrored with the alien.
    void AlignHealthBar();
    void ShowShootingPointer(bool show);
    static void ShowEffect(Ref<Object> effect, bool show);

private:
    void CancelTeleport();

    engine::RoutineHandle eatingDelay_, stun_, slowDown_, teleport_;
    Ref<Object> teleportPortal_;
    float dashFactor_ = 1;
};

}  // namespace Tanko
