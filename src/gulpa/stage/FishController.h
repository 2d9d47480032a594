#pragma once

#include <memory>
#include <vector>

#include "data/gulpa/StageData.h"
#include "engine/audio/Sound.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "gulpa/stage/GameObjectController.h"

namespace Gulpa {

class FishSchoolController;
class SuckAreaController;

/// A fish that swims by itself, flees from the player and eats any smaller fish that its mouth touches.
/// Child 0 is its mouth and child 1 its detector.
class FishController : public GameObjectController {
public:
    /// What being eaten gives when the fish refuses.
    static constexpr int notEaten = -1;
    /// Seconds from the warning at the edge of the screen to the fish.
    static constexpr float alertWait = 3.2F;
    /// Of a heading drawn at random, as shares of the speed: the least across the stage, and the most up or down.
    static constexpr float slowestCrossing = 0.1F, steepestClimb = 0.5F;

    FishName fishName = FishName::PlayableFish;
    bool canRotate = true;
    bool isFishSchool = false;
    float randomMovementDuration_min = 0, randomMovementDuration_max = 0;
    float chaseDuration_min = 0, chaseDuration_max = 0;
    /// The tables have one entry a level.
    std::vector<float> lvSize;
    std::vector<float> lvSpeed_min, lvSpeed_max;
    std::vector<float> fishDetectorScale_min, fishDetectorScale_max;
    std::vector<float> avoidSpeed_min, avoidSpeed_max;
    std::vector<float> avoidDuration_min, avoidDuration_max;
    std::vector<float> delayAvoidDuration_min, delayAvoidDuration_max;
    std::vector<float> chaseSpeed;
    std::vector<engine::Sound> eatenClip;  ///< By the level of the prey.
    engine::Sound attackClip;
    engine::Ref<engine::Particles> stunEffect;
    engine::Ref<engine::Object> fishTail;  ///< Only an alert fish keeps it.

    int fishLv = 1;
    int fishColor = 0;
    int grownthPoint = 0;
    SwimType swimType = SwimType::Random;
    engine::Ref<FishSchoolController> fishSchoolController;
    int fishSchoolIndex = -1;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    engine::Vec2 targetVelocity{0, 0};
    float speedChange = 1;
    /// The box that the fish turns back into; an open side is endless.
    float limitX_Min = -engine::endless, limitX_Max = engine::endless;
    float limitY_Min = -engine::endless, limitY_Max = engine::endless;
    float velocityLimit = 0.2F;  ///< The least that counts as heading back into that box.

    /// Seconds left; each state lasts while its timer is above 0.
    float currentRandomMovementDuration = 0;
    float currentAvoidDuration = 0;
    float currentChaseDuration = 0;
    float currentStunDuration = 0;
    float currentStopDuration = 0;
    float currentBouncingTime = 0;
    float currentAvoidSpeed = 0;
    float currentChaseSpeed = 0;
    float bouncingTime = 0;
    engine::Vec2 bouncingOriginal{0, 0}, bouncingTarget{0, 0};
    engine::Ref<engine::Object> avoidFish, chaseFish;
    engine::Ref<SuckAreaController> suckArea;
    engine::Ref<engine::Object> currentCamera;  ///< What a leaving fish swims away from.
    bool isStunning = false;
    bool isSucked = false;

    static void Describe(engine::Schema<FishController>& schema);

    /// Places the fish at an edge of the stage and sets it swimming.
    virtual void Init(const std::shared_ptr<FishData>& fishData, engine::Ref<FishSchoolController> school,
                      int schoolIndex);
    virtual void SetSize();
    void SetBound() override;
    void Movement() override;
    void BoundLimitDestroy() override;
    virtual engine::Routine HorizontalSwimStyleDelayStart(engine::Vec2 startVelocity, float waitTime);
    virtual engine::Routine RandomMovement();
    /// Eases toward `targetVelocity` by that much a second or, for 0 or less, at the fish's own rate.
    virtual void UpdateVelocity(float maxChangeValue);
    /// The drawings face left.
    virtual void FlipFish(bool flipX);
    virtual void ChangeSpeed(float swimSpeed, float animationSpeed);
    virtual void LeftScreen(engine::Ref<engine::Object> awayFrom);

    virtual void Eat(engine::Ref<FishController> fish);
    /// Both give the growth points of this fish, or `notEaten`. The second ignores levels.
    virtual int BeEaten(FishName eaterName, int eaterLv, engine::Ref<engine::Collider> fishMount,
                        const std::vector<engine::Sound>& eaterClips);
    virtual int BeEaten(engine::Ref<engine::Collider> fishMount);
    virtual void Exploded();
    virtual void Die();
    virtual bool BeEatedTail(engine::Ref<engine::Object> playableFish);
    virtual engine::Routine DisableTail();
    virtual void BeSucked(engine::Ref<SuckAreaController> area);
    virtual void BeStunned(float stunDuration);
    virtual void BeBounced(engine::Vec2 bouncingDirection, float duration);
    virtual int GetScoreValue() const;
    bool IsSameFish(FishName name, int color, SwimType style) const;

    virtual void Avoid(int otherLv, engine::Ref<engine::Object> fish, bool skipDelay);
    virtual void SetAvoidVelocity(engine::Ref<engine::Object> fish);
    virtual void UpdateAvoidingState();
    virtual void Chase(int otherLv, engine::Ref<engine::Object> fish);
    virtual void SetChaseVelocity(engine::Ref<engine::Object> fish);
    virtual void UpdateChasingState();

    void ChangeParameter() override;
    ParameterRows GetParameter_FloatList() const override;
    void SetParameter_FloatList(const ParameterRows& newValue) override;
    virtual ParameterRows GetFishSchoolParameter_FloatList() const;

    engine::Object& mouth() const { return object().Child(0); }
    engine::Object& detector() const { return object().Child(1); }
    bool facesRight() const { return spriteRenderer->flipX; }
    /// The entry of a table for the fish's level.
    float AtLevel(const std::vector<float>& table) const { return table.at(fishLv - 1); }

protected:
    /// For `UpdateVelocity`.
    static constexpr float ownTurnRate = -1;
    static constexpr std::size_t swimTableCount = 11;

    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerBegin(engine::Collider& other) override;
    void OnBecameInvisible() override;

    /// What every direction that `RandomMovement` picks is multiplied by.
    virtual float wanderFactor() const { return 1; }

    /// One frame of `UpdateVelocity`, which also works on a destroyed fish.
    void EaseVelocity(float step);
    void UpdateBouncingState();
    void UpdateStunningState();
    void ResetSwimStyleVelocity();
    /// Puts the fish at the left or right bound, at a random height within its limits; an alert fish is announced.
    void PlaceAtEdge(bool left);
    /// Shows or hides the detector's outline, as the developer tools have it set.
    void UpdateDetectorOutline();
    /// The rows that every fish's parameter list begins with, and those of the school form.
    ParameterRows GetSwimTables() const;
    void SetSwimTables(const ParameterRows& rows);
    void SetSchoolTables(const ParameterRows& rows);
    /// For a kind that adds `ownCount` rows to either form: applies the others, and gives those back.
    ParameterRows SetSharedTables(const ParameterRows& rows, std::size_t ownCount);
    /// Copies each row into its table, if that is not null. What a short row lacks stays as it is.
    static void SetTables(const ParameterRows& rows, const std::vector<Parameters*>& tables);
    static engine::Vec2 MirrorScale(bool flipX) { return {flipX ? -1 : 1, 1}; }

private:
    float RandomAtLevel(const std::vector<float>& least, const std::vector<float>& most) const;
    void SetSwimLimits(const FishData& fishData);
    engine::Vec2 EnterAlone(const FishData& fishData);
    engine::Vec2 EnterWithSchool();
    void StartSwimming(engine::Vec2 direction);

    bool isBusy() const { return currentAvoidDuration > 0 || currentChaseDuration > 0; }
    float TurnRate() const;
    void UpdateLeavingState();
    bool UpdateSuckedState();
    void UpdateStopSwimmingState();
    void Brake();
    void FollowFishSchool();
    void TurnBack(float at, float low, float high, float& heading) const;
    void ResetHorizontalSwimStyleVelocity();

    engine::Routine DelayAvoid(engine::Ref<engine::Object> fish, bool skipDelay);
    engine::Routine DelayChase(engine::Ref<engine::Object> fish);
    engine::Routine BeEatenAnimation(engine::Ref<engine::Collider> fishMount);
};

}  // namespace Gulpa
