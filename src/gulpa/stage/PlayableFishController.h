#pragma once

#include <array>

#include "engine/scene/Template.h"
#include "gulpa/stage/FishController.h"

namespace Gulpa {

class AbilityManager;
class FuryFishController;
class ItemController;
class YummyBubbleController;

/// The fish that the player steers: it eats what is no bigger than itself, and grows.
class PlayableFishController : public FishController {
public:
    PlayableFishName playableFishName = PlayableFishName::AngleFish;
    engine::Ref<engine::Collider> fishMouth, fishDetector, fishBody;
    engine::Template eatFxPrefab;
    std::vector<engine::Sprite> thankYouTextSprites;
    engine::Ref<YummyBubbleController> yummyBubble, thankYouBubble;
    engine::Sound poisonedClip;
    engine::Vec4 poisonColor{0, 0, 0, 0}, originalColor{0, 0, 0, 0};
    engine::Ref<engine::SpriteRenderer> poisonBar;
    engine::Ref<engine::Object> poisonEffect;
    engine::Ref<engine::Particles> afterImageEffect;

    engine::Ref<AbilityManager> abilityManager;
    bool canControl = false;
    bool isStarted = false;  ///< It has made its entry and is not on its way to another stage.
    int currentPoint = 0;
    float currentFlashDuration = 0;
    float poisonedDuration = 0;
    float currentPoisonedDuration = 0;
    float currentNotEatableDuration = engine::endless;
    float currentNotDetectableDuration = engine::endless;

    static void Describe(engine::Schema<PlayableFishController>& schema);

    using FishController::Init;
    /// Lets the fish sink in from above the screen.
    void Init(int growthLv, int growthPoint);
    void SetSize() override;
    /// Keeps what is drawn of the fish, which reaches beyond its collider, in the sea.
    void SetBound() override;
    /// Half the size of the fish's drawing about its position, in world units, whichever way it faces.
    engine::Vec2 DrawnHalfSize() const;
    void FlipFish(bool flipX) override;
    void BoundLimitDestroy() override {}

    /// Steers toward a point in the world.
    void Move(engine::Vec2 pos);
    void ChangeVelocity(engine::Vec2 newVelocity);
    void StopMoving();

    void Eat(engine::Ref<FishController> fish) override;
    void Eat(engine::Ref<ItemController> item);
    /// Takes a bite of a boss.
    bool Bitting();
    virtual void PointChange(int point);
    int GetCurrentGrowthPoint() const { return currentPoint; }

    int BeEaten(FishName eaterName, int eaterLv, engine::Ref<engine::Collider> fishMount,
                const std::vector<engine::Sound>& eaterClips) override;
    int BeEaten(engine::Ref<engine::Collider> fishMount) override;
    void Exploded() override;
    void Die() override;
    void BeSucked(engine::Ref<SuckAreaController>) override {}
    void BeStunned(float stunDuration) override;
    virtual void BePoisoned(float duration);

    /// These three only lengthen what is left, but they do put an end to an endless protection.
    void ShowFlashEffect(float flashDuration);
    void SetNotEatableDuration(float time);
    void SetNotDetectableDuration(float time);
    /// Off, the fish neither eats, nor is eaten or noticed.
    void SetBasicState(bool isEnable);
    void SetFishMountState(bool state);

    virtual bool StartAbility(AbilityName abilityName, float abilityDuration, const ParameterRows& abilityParameter,
                              int abilityLv);
    bool CanUseAbility() const { return !isDestroyed && canControl && !isStunning; }
    /// On both axes.
    bool IsMoving() const;
    std::array<float, 4> GetBoundValues() const { return {minX, maxX, minY, maxY}; }
    void Dash_Update();
    void Suck_Update(SuckAreaController& suckAreaController);
    void Suck_End();
    bool Potion_Start();
    void InitFuryFish(FuryFishController& furyFish, float furySpeed);
    void Fury_End(float duration);
    bool UseShield();
    void Invisible_Start(float abilityDuration) { SetNotDetectableDuration(abilityDuration); }

    void LeftScreen(engine::Ref<engine::Object>) override {}
    /// Swims off to the right, on the way to that stage.
    void LeftScreen(StageMode mode);
    void EnterScreen(StageMode mode);
    void EndGame() { SetBasicState(false); }

    void ShowYummyFish(engine::Sprite newSprite, const engine::Material& newMaterial);
    /// Type 0 follows a reward in mid-play, type 1 the ad before a bonus stage.
    void _WatchedAd(int type);
    void ShowThankYouBubble(int type);

    void ChangeParameter() override;
    ParameterRows GetParameter_FloatList() const override;
    void SetParameter_FloatList(const ParameterRows& newValue) override;

protected:
    /// Seconds of protection after a spawn or a reward.
    static constexpr float graceTime = 3;

    void OnFrame() override;
    void OnTriggerBegin(engine::Collider& other) override;

    void UpdateBasicState();
    void FlashEffect();
    engine::Routine GrowthUpAnimation();

private:
    /// Seconds of one ramp of the flash.
    static constexpr float changeColorDuration = 0.15F;

    bool IsActive(AbilityName ability) const;
    bool IsActiveAtMaxLv(AbilityName ability) const;
    bool isUneatable() const { return currentNotEatableDuration > 0; }
    bool escapesBites() const;
    void EndEndlessProtection();
    void UpdatePoisonedState();
    void ShowPoison(bool poisoned);
    void Bite();
    void Travel(float turnRate, float pace);
    void MaybeShowEatEffect(int eatedFishLv);

    engine::Routine MoveToStartPos();
    engine::Routine EndStage(StageMode mode);
    engine::Routine StartStage(StageMode mode);
    engine::Routine WatchedAd(int type);

    float currentChangeColorDuration = 0;
    bool isAdding = true;
};

}  // namespace Gulpa
