/*
 * Drives an alien that loses health by eating and, when upgraded, throws a pizza and chases it.
 * Movement picks a target and steers, OnTriggerBegin turns contact into a meal, and Swallow looks
 * up its cost in hpLost. ThrowPizza loops beside them, and pizza and playingLostPizzaAnimation tie
 * the two together: while pizza is set it replaces other targets, and the loop waits until both
 * are clear.
 */
#include "tanko/aliens/Wobbel.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/aliens/Pizza.h"
#include "tanko/aliens/Surroundings.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/fish/Fish.h"
#include "tanko/level/items/Food.h"

namespace Tanko {
namespace {

using GamePlayHelper::IsPocketMode;
using GamePlayHelper::PlaySound;
using namespace Surroundings;

constexpr float recheckSeconds = 0.1F;
constexpr float stopWithin = 0.1F;
constexpr float speedToPizza = 1.26F;
constexpr float throwLift = 0.8F;
constexpr float pizzaGravity = 1.2F;

Wobbel::Meal MealOf(FoodType food) {
    switch (food) {
        case FoodType::Lv2: return Wobbel::foodLv2;
        case FoodType::Lv3: return Wobbel::foodLv3;
        case FoodType::SuperFood: return Wobbel::superFood;
        default: return Wobbel::plainFood;
    }
}

Wobbel::Meal MealOf(FishName fish) {
    if (fish == FishName::Guppy || fish == FishName::Breeder) return Wobbel::guppyOrBreeder;
    return fish == FishName::Megamaw ? Wobbel::megamaw : Wobbel::otherFish;
}

}  // namespace

void Wobbel::Describe(Schema<Wobbel>& schema) {
    schema.Extends<Enemies>();
    ENGINE_FIELDS(schema, eatClip, throwPizzaClip, hpLost, pizzaPrefab, delayThrowPizzaTime, delayEatPizzaTime,
                  throwForce, canShoot);
}

void Wobbel::OnFirstFrame() {
    Enemies::OnFirstFrame();
    Tank()._Foods->DestroyChildren();
    if (GamePlayHelper::IsBossLevel()) canShoot = true;
    if (isUpgraded) Start(ThrowPizza());
}

bool Wobbel::DeplayWhenBeShoot(Vec2 bulletPos, int damage, float time) {
    return IsDead || (canShoot && Enemies::DeplayWhenBeShoot(bulletPos, damage, time));
}

void Wobbel::Movement() {
    if (IsDead || playingLostPizzaAnimation || IsHeldBack()) return;
    if (!isFull) {
        if (pizza) {
            target = pizza->object();
            BiteIfTouching();
        } else {
            FindTarget();
        }
        // Meals cost health, so the bite just taken may have been the last.
        if (IsDead) return;
        if (target)
            Steer(engine::Distance(position(), target->position()) > stopWithin ? DirectionTo(*target) : Vec2(0, 0));
    }
    Swim();
}

bool Wobbel::KeepsTarget() {
    recheckTargetTime += Time::step();
    if (pizza) return true;
    // Food is accepted by its tag because IsAvailable knows only money and fish. The timer returns
    // to 0 only when a new search is due, so with steps of 0.02 a target is kept for about four
    // calls.
    if (target && recheckTargetTime < recheckSeconds && (target->HasTag("Food") || IsAvailable(target))) return true;
    recheckTargetTime = 0;
    return false;
}

void Wobbel::FindTarget_Fish() {
    if (KeepsTarget()) return;
    auto fishes = Tank()._Fishes->children();
    // Counted before unavailable fish are dropped. In a crowd the first fish left is taken,
    // without comparing distances.
    const bool isCrowded = std::ssize(fishes) >= fishSearchLimit && !IsPocketMode();
    std::erase_if(fishes,
                  [](const Ref<Object>& fish) { return !IsAvailable(fish) || fish->Get<Fish>()->virtualFishData; });
    ChooseAmongFoodAnd(fishes, isCrowded);
}

void Wobbel::FindTarget_Money() {
    if (!KeepsTarget()) ChooseAmongFoodAnd(Valuables(), false);
}

void Wobbel::ChooseAmongFoodAnd(const std::vector<Ref<Object>>& prey, bool takeFirstPrey) {
    std::vector<Ref<Object>> menu;
    for (const auto& container : {Tank()._Foods, Tank()._KettuFoods}) {
        for (const auto& pellet : container->GetAllInChildren<Food>()) {
            target = pellet->object();
            // Outside pocket mode super food ends the search at once, however far away it is, with
            // target already set to it.
            if (pellet->foodType == FoodType::SuperFood && !IsPocketMode()) return;
            menu.push_back(target);
        }
    }
    menu.insert(menu.end(), prey.begin(), prey.end());
    // An empty menu clears the target.
    target = takeFirstPrey && !prey.empty() ? prey.front() : Nearest(menu, position());
    BiteIfTouching();
}

void Wobbel::OnTriggerBegin(Collider& other) {
    if (IsDead || isStunned || playingLostPizzaAnimation || isFull) return;
    Object& meal = other.object();
    if (pizza && &pizza->object() == &meal) {
        // The speed is 0 from the throw until the chase begins, so the pizza cannot be eaten as it
        // leaves the hand.
        if (speed <= 0 || meal.isDoomed()) return;
        Chew();
        meal.Destroy();
    } else if (GamePlayHelper::IsMoney(meal.layer)) {
        if (IsTimeMode() && !pizza && CollectMoney(meal)) Chew();
    } else if (const int loss = Swallow(meal); loss > 0) {
        Chew();
        // Food eaten while a pizza is out costs no health.
        if (!pizza) HPChanged(-loss);
    }
}

int Wobbel::Swallow(Object& meal) {
    if (const auto pellet = meal.Get<Food>()) {
        if (pellet->_isEaten()) return 0;
        // Marked at once, so that a pellet cannot be eaten twice.
        pellet->_isEaten(true);
        return hpLost.at(MealOf(pellet->foodType));
    }
    // With a pizza out fish are left alone, though pellets are still swallowed above.
    if (pizza || IsTimeMode() || !GamePlayHelper::IsFish(meal.layer)) return 0;
    const auto fish = meal.Get<Fish>();
    return fish->BeEaten() ? hpLost.at(MealOf(fish->fishName)) : 0;
}

void Wobbel::Chew() {
    myAni->SetTrigger("Eat");
    PlaySound(eatClip);
}

Routine Wobbel::ThrowPizza() {
    constexpr float halfFlight = 0.3F, secondsAdmiring = 0.5F, secondsDigesting = 1;
    for (;;) {
        co_await CountDown(delayThrowPizzaTime);
        if (IsDead) co_return;
        // The routine keeps the normal speed through the whole throw and gives it back after the
        // pizza is eaten or lost.
        const float normalSpeed = std::exchange(speed, 0.0F);
        canDamage = false;
        deplayTime = 0;
        LaunchPizza();
        co_await engine::Seconds(halfFlight);
        PlaySound(roarClip);
        co_await engine::Seconds(halfFlight);
        if (pizza) pizza->Get<Pizza>()->Settle();
        co_await engine::Seconds(secondsAdmiring);
        // If the pizza was knocked away during the pause, LostPizzaAnimation has set the speed to
        // 0 and it must stay there.
        if (!playingLostPizzaAnimation) speed = speedToPizza;
        while (pizza || playingLostPizzaAnimation) co_await engine::NextFrame();
        canDamage = true;
        speed = normalSpeed;
        co_await engine::Seconds(secondsDigesting);
        target = {};
        FindTarget();
    }
}

void Wobbel::LaunchPizza() {
    // Right of the centre it throws left, otherwise right, so the pizza flies towards the middle.
    const float inward = position().x > Water().center().x ? -1 : 1;
    Steer({inward, 0});
    pizza = Instantiate(pizzaPrefab, position()).body();
    pizza->Get<Pizza>()->Init(object());
    pizza->AddImpulse(Vec2(inward, throwLift) * throwForce);
    pizza->gravityScale = pizzaGravity;
    myAni->SetTrigger("Throw");
    PlaySound(throwPizzaClip);
}

void Wobbel::LostPizza(const Template& questionMark) {
    // The exchange lets one loss start the animation once.
    if (!pizza || std::exchange(playingLostPizzaAnimation, true)) return;
    Start(LostPizzaAnimation(questionMark));
}

Routine Wobbel::LostPizzaAnimation(Template questionMark) {
    constexpr float secondsStaring = 2, questionSeconds = 2.5F, questionHeight = 2, glanceSeconds = 1;
    speed = 0;
    myBody->velocity = {0, 0};
    myAni->SetBool("Puzzled", true);
    co_await engine::Seconds(secondsStaring);
    Tank().AddEffect(questionMark, position() + Vec2(0, questionHeight), questionSeconds);
    // The mark stays 2.5 seconds: half a second passes here, and the two glances of one second
    // fill the rest.
    co_await engine::Seconds(questionSeconds - 2 * glanceSeconds);
    for (int glance = 0; glance < 2; ++glance) {
        Steer({FacesRight() ? -1 : 1, 0});
        co_await engine::Seconds(glanceSeconds);
    }
    myAni->SetBool("Puzzled", false);
    // Let go of before the flag is cleared, or Movement would set off after the lost pizza.
    pizza = {};
    playingLostPizzaAnimation = false;
}

Tunables Wobbel::tunables() {
    Tunables all{speed, maxHP, delayEatingDuration};
    // One entry for each kind of meal, in Meal order, so a new kind moves the entries after it.
    for (int& loss : hpLost) all.emplace_back(loss);
    all.insert(all.end(), {delayThrowPizzaTime, delayEatPizzaTime, throwForce});
    return all;
}

}  // namespace Tanko
