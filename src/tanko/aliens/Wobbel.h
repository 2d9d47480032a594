#pragma once

#include "tanko/aliens/Enemies.h"

namespace Tanko {

/// The glutton, which is beaten by feeding. Its upgraded form lures fish with a pizza.
class Wobbel : public Enemies {
public:
    /// The indices of `hpLost`.
    enum Meal { plainFood, foodLv2, foodLv3, guppyOrBreeder, megamaw, otherFish, superFood };

    Sound eatClip, throwPizzaClip;
    std::vector<int> hpLost = std::vector<int>(superFood + 1);
    Template pizzaPrefab;
    Ref<engine::Body> pizza;
    float delayThrowPizzaTime = 0;
    float delayEatPizzaTime = 0;  ///< Only the developer tools look at it.
    float throwForce = 0;
    bool canShoot = false;
    bool playingLostPizzaAnimation = false;
    float recheckTargetTime = 0;

    static void Describe(Schema<Wobbel>& schema);

    void SetCanShootSetting(bool shootable) { canShoot = shootable; }
    void LostPizza(const Template& questionMark);

    bool DeplayWhenBeShoot(Vec2 bulletPos, int damage, float time) override;

protected:
    Tunables tunables() override;
    void OnFirstFrame() override;
    void OnTriggerBegin(Collider& other) override;
    void Movement() override;
    void FindTarget_Fish() override;
    void FindTarget_Money() override;

private:
    bool KeepsTarget();
    void ChooseAmongFoodAnd(const std::vector<Ref<Object>>& prey, bool takeFirstPrey);
    /// What eating it costs in health; 0 when it cannot be eaten.
    int Swallow(Object& meal);
    void Chew();
    Routine ThrowPizza();
    void LaunchPizza();
    Routine LostPizzaAnimation(Template questionMark);
};

}  // namespace Tanko
