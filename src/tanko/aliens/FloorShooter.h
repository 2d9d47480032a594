#pragma once

#include "tanko/aliens/Enemies.h"

namespace Tanko {

/// An alien that walks along the floor and fires volleys instead of biting.
class FloorShooter : public Enemies {
public:
    int targetIndex = 0;
    Template dustEffect;
    float movingDuration = 0, attackDuration = 0;
    int attackNumber = 0;
    Sound attackClip;
    bool isPlayingStunAnimation = false;

    static void Describe(Schema<FloorShooter>& schema);

    bool DeplayWhenBeShoot(Vec2 bulletPos, int damage, float time) override;
    /// Pertwick's throw; true when it took effect. It lasts as long as the flight, whatever `stunDuration`.
    bool Stun(float flyTime, float stunDuration, Sound stunUpClip, Sound stunDownClip, int damage);
    std::shared_ptr<AlienData> GetAlienData() const override;

protected:
    using Enemies::Stun;

    void OnFirstFrame() override;
    void Movement() override;

    virtual Routine RandomMovement() = 0;
    virtual Routine PertwickSkill(float flyTime, Sound stunUpClip, Sound stunDownClip);

    /// Ends standing still, and not stunned.
    Routine Walk(float seconds);
    /// Begins a volley: chooses its place in the list of prey, and returns how many shots it has.
    int AimVolley(int shots);
};

/// The walker that fires missiles. Its upgraded form now and then raises a barrier, and fires more from behind it.
class Zentrak : public FloorShooter {
public:
    Template missilePrefab;
    float delaySkillDuration = 0, skillDuration = 0;
    int attackNumber_Upgrade = 0;
    Sound skillClip;
    bool usingSkill = false;
    std::vector<Vec2> missilePos;  ///< In its own coordinates.

    static void Describe(Schema<Zentrak>& schema);

    /// The next in the list of prey; empty past its end.
    Ref<Object> FindMissileTarget();

protected:
    Tunables tunables() override;
    void OnFirstFrame() override;
    Routine RandomMovement() override;

private:
    void CreateMissiles();
    Routine InvisibleSkill();
    void RaiseBarrier(bool up);
};

/// The walker that throws energy balls, and cannot be hurt while it does.
class Vandrel : public FloorShooter {
public:
    Template energyBallPrefab;
    Template energyBallLv2Prefab;
    float movingDuration_Upgraded = 0;
    float energyBallPosY = 0;  ///< A ball starts at this height plus twice the Vandrel's own.
    int attackNumber_Upgraded = 0;
    Sound createEnergyBallLv2Clip, releaseEnergyBallLv2Clip;

    static void Describe(Schema<Vandrel>& schema);

protected:
    Tunables tunables() override;
    Routine RandomMovement() override;
    Routine PertwickSkill(float flyTime, Sound stunUpClip, Sound stunDownClip) override;

private:
    void SetCasting(bool casting);
    void CreateEnergyBalls();
};

}  // namespace Tanko
