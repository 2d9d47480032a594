#pragma once

#include "engine/animation/Animator.h"
#include "tanko/Common.h"

namespace Tanko {

class Hemrick;
struct PocketFish_FishData;
struct PocketFish_FishPurchasedData;

/// A fish of the tank: it wanders, gets hungry, chases its food, drops valuables and starves.
class Fish : public Component {
public:
    /// How many times faster a fish swims when it is after something.
    static constexpr float chaseFactor = 2.5F;

    FishName fishName = FishName::Guppy;
    int growth = 0;
    float speed = 0;
    float timeChanged = 0;  ///< Seconds between changes of direction.
    float hungry_point = 4;
    float hungry = 100;  ///< Seconds until it starves.
    int MAX_HUNGRY = 100;
    int LIMITED_HUNGRY = 75;         ///< Below this it looks for food.
    int LIMITED_HUNGRY_DANGER = 50;  ///< From here down it looks ill.
    Ref<Object> hungryPointer;       ///< Child 0, while a Harro is in the tank.
    int foodSearchLimit = 25;        ///< Among more than these it takes the first, not the nearest.
    Ref<Object> wobbelPizza;
    Vec2 FishMovement{0, 0};
    Template ItemHold;
    float time_Min = 0, time_Max = 0;  ///< Seconds between drops.
    float currentSpawnItemTime = 0;
    Sound eatClip, dieClip, attackClip;
    bool IsDead = false;
    Ref<engine::Animator> myAni;
    Ref<engine::Body> myBody;
    Ref<Object> Coins;  ///< Where its drops go.
    bool isVirtualFish = false;
    /// The save's own record of a bought pocket fish; null for every other fish.
    std::shared_ptr<PocketFish_FishPurchasedData> virtualFishData;
    bool SeenFood = false;
    bool canAutoChangeMovement = true;
    bool Attacked = false;  ///< Its bite is cooling down.
    Ref<Object> target;
    Ref<Hemrick> hemrick;

    static void Describe(Schema<Fish>& schema);

    virtual void SetupVirtualFish(const PocketFish_FishData& fishData);
    /// `look` names the sheet of its colour variant; an empty one keeps the template's.
    virtual void SetupVirtualFish(std::shared_ptr<PocketFish_FishPurchasedData> fishData, engine::Sprite look,
                                  bool allowDropCoinToggle);
    /// Looks again at which pets are in the tank.
    virtual void InitPet();
    virtual void FeedFood(int growthValue, FoodType foodType);
    virtual void Die();
    /// True when the punch hurried a drop.
    virtual bool TouchEbrunPunch();
    /// Takes up wandering and dropping again after a stay inside a Hemrick.
    virtual void RestartCoroutine();

    bool IsHungry() const { return hungry < static_cast<float>(LIMITED_HUNGRY); }
    bool IsReachedHungryDangerLimit() const;
    bool IsFloorFish() const { return fishName == FishName::Glintmaw || fishName == FishName::Chompette; }
    /// Bounces off a side of the tank, or off its top or floor.
    void ChangeDirection(bool changeX);
    /// Sets how fast a dead fish sinks.
    void InitDorbelPower();

    bool RequestSpecialFeed() const;
    void FishStatusUp();
    bool Revive(bool petUpgraded);
    bool BeEaten();
    void Explode(bool addSmoke);
    bool SetPizza(Ref<Object> pizza);

protected:
    void OnFirstFrame() override;
    void OnPhysicsStep() override { SwimAfter("Food"); }
    void OnTriggerBegin(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnDisable() override { EndPauses(); }

    virtual void FindFood(std::string_view foodTag);
    virtual void FindTargetFood(std::string_view foodTag);
    virtual Routine SpawnItem();
    /// `tempX` is the direction's x before its latest change.
    virtual void _UpdateScale(float tempX);
    virtual Routine ChangedMovement(float time);
    virtual void RandomMovement();
    virtual void Movement();

    /// Finds its own components, and the container for its drops.
    void Prepare();
    /// Gives it the hunger of a fish that has just arrived.
    void ResetHunger();
    void CountHunger();
    /// One physics step of a fish that follows pizzas, shelters, and otherwise hunts for `foodTag`.
    void SwimAfter(std::string_view foodTag);
    /// Takes the direction, and turns to face it.
    void Steer(Vec2 direction);
    Vec2 DirectionTo(const Object& other) const { return engine::Normalized(other.position() - position()); }
    /// Has a hungry fish choose its food; false when there is nothing to go for.
    bool SeekFood(std::string_view foodTag);
    /// Eats a target that lies against it already, since that contact will not begin again.
    void NoticeTarget();
    void TouchIfOverlapping(const Object& other);
    /// Eats the pellet, when hungry and no other fish has.
    void EatPellet(Collider& pellet);
    /// Takes its bite, when `other` is the pizza that it follows.
    void BitePizza(Collider& other);
    void FindPizza();
    void FindHemrick();
    void FindEnemy();

    /// Draws the time to the next drop and waits for it.
    Routine CountDownToDrop();
    Routine WaitWhileStarving();
    bool CanDrop() const { return ItemHold && !IsDead; }
    /// Fish keep their valuables during a battle, except in Time mode.
    static bool DropsAreHeld();
    Object& Drop(const Template& item) { return engine::Instantiate(item, position(), Coins); }

private:
    bool TargetStillCounts() const;
    void SetUpForPocket(float savedHunger, int savedGrowth);
    void DrawPocketLimits();
    void HideHunger();
    void FishStatusDown();
    void StopRoutines();
    /// Undoes what the pizza pause and the bite's cool-down hold, for when their routines are cut short.
    void EndPauses();
    Routine DeplayBeforeDie(float time);
    Routine SawPizzaAnimation(float duration);
    Routine DelayEachAttack(float time);

    std::optional<float> speedBeforePause_;
};

}  // namespace Tanko
