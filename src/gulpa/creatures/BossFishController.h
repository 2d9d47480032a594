#pragma once

#include "gulpa/stage/FishController.h"

namespace Gulpa {

/// The opponent of a challenge. Mines and puffers wear it down, and so do bites once it has eaten too many poison fish;
/// bites on its tail make it angry. After anger or poison nothing touches it until it has left the stage and come back.
class BossFishController : public FishController {
public:
    float bittenCooldownTime = 0.3F;
    engine::Ref<engine::SpriteRenderer> angryBar;  ///< Its parent shows the frame of both bars.
    engine::Ref<engine::SpriteRenderer> poisonBar, angerIcon;
    engine::Ref<engine::Object> poisonEffect;
    engine::Vec4 poisonColor{0, 0, 0, 0};
    engine::Ref<engine::Animator> tailTarget;
    engine::Sound hurtClip;

    /// The level's own record: it has the boss's tuning, and keeps its health.
    std::shared_ptr<BossFishData> bossFishData;
    int currentAngryLv = 0;
    int currentPoisonNumber = 0;
    float currentAngryDuration = 0;
    float currentPoisonedDuration = 0;
    float currentBittenCooldownTime = 0;
    bool isAngryMode = false;
    bool checkBoundLimit = false;  ///< Off while it waits at the edge.

    static void Describe(engine::Schema<BossFishController>& schema);

    void Init(const std::shared_ptr<FishData>& fishData, engine::Ref<FishSchoolController> school,
              int schoolIndex) override;
    engine::Routine HorizontalSwimStyleDelayStart(engine::Vec2 startVelocity, float waitTime) override;
    void BoundLimitDestroy() override;
    void FlipFish(bool flipX) override;

    void Eat(engine::Ref<FishController> fish) override;
    using FishController::BeEaten;
    int BeEaten(engine::Ref<engine::Collider>) override { return notEaten; }
    bool BeEatedTail(engine::Ref<engine::Object> playableFish) override;
    engine::Routine DisableTail() override;
    void BeStunned(float) override {}
    void BeBounced(engine::Vec2 bouncingDirection, float duration) override;
    void Exploded() override;
    void Die() override { Start(BossDie()); }

    void BePoisoned();
    void BeBitten();
    void UpdateHpBar(int changeValue);
    void UpdateAngryBar(float changeValue);
    void MaxAngryBar();

protected:
    void OnFrame() override;
    void OnTriggerBegin(engine::Collider& other) override;

private:
    bool isPoisoned() const { return currentPoisonedDuration > 0; }
    void SetTouchable(bool touchable);
    void Hurt(int hp, float angrySeconds);
    void CalmDown();
    void UpdatePoisonedState();
    void ShowPoison(bool poisoned);
    engine::Routine AngryChase();
    engine::Routine ShowDamagedEffect();
    engine::Routine BossDie();

    engine::Vec4 originalColor_{0, 0, 0, 0};
    engine::RoutineHandle damageFlash_, angryChase_;
};

}  // namespace Gulpa
