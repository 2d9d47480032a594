#pragma once

#include <vector>

#include "data/gulpa/Enums.h"
#include "engine/audio/Sound.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "gulpa/stage/GameObjectController.h"

namespace Gulpa {

/// A fish that wanders behind the main menu and eats the smaller ones, for show alone.
/// Child 0 is its mouth and child 1 its detector.
class FishUIController : public GameObjectController {
public:
    /// What being eaten gives when the fish refuses.
    static constexpr int notEaten = -1;

    bool canRotate = true;
    bool isFishSchool = false;
    float randomMovementDuration_min = 0, randomMovementDuration_max = 0;  ///< Seconds.
    float lvSize = 1;
    float lvSpeed_min = 0, lvSpeed_max = 0;
    float currentRandomMovementDuration = 0;
    float speedChange = 1;
    std::vector<engine::Sound> eatenClip;  ///< By the level of the prey.
    engine::Sound attackClip;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Vec2 targetVelocity{0, 0};
    int fishLv = 1;
    int fishColor = 0;
    SwimType swimType = SwimType::Random;

    static void Describe(engine::Schema<FishUIController>& schema);

    /// Sets the fish off from either side, between two heights: a share of the area, and a share of what lies above.
    void Init(int level, int color, SwimType style, float minYLimit, float maxYLimit);
    void SetSize();
    void SetBound() override;
    void Movement() override;
    void CheckBound() override;
    void BoundLimitDestroy() override;
    /// Eases toward `targetVelocity` by that step or, for 0 or less, at the fish's own rate.
    void UpdateVelocity(float maxChangeValue);
    void ResetHorizontalSwimStyleVelocity();
    /// The drawings face left.
    void FlipFish(bool flipX);
    void ChangeSpeed(float swimSpeed, float animationSpeed);

    void Eat(engine::Ref<FishUIController> fish);
    /// Both give 0, or `notEaten`. The second ignores levels.
    int BeEaten(int eaterLv, engine::Ref<engine::Collider> fishMount, const std::vector<engine::Sound>& eaterClips);
    int BeEaten(engine::Ref<engine::Collider> fishMount);
    void Die() { object().Destroy(); }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerBegin(engine::Collider& other) override;

private:
    engine::Object& mouth() const { return object().Child(0); }
    engine::Object& detector() const { return object().Child(1); }

    engine::Routine RandomMovement();
    engine::Routine BeEatenAnimation(engine::Ref<engine::Collider> fishMount);
};

}  // namespace Gulpa
