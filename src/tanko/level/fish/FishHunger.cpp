/*
 * Counts a fish's hunger down and finds it something to eat. CountHunger runs on each step of
 * Movement, and below LIMITED_HUNGRY SeekFood picks a target and stops the random turns. FeedFood
 * then starts a new meal. An ordinary fish dies at zero, whereas one with a purchase record stays
 * there and has its hunger saved.
 */
#include "data/tanko/PocketFishData.h"
#include "engine/core/Random.h"
#include "platform/Settings.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/fish/Fish.h"
#include "tanko/level/items/Food.h"

namespace Tanko {
namespace {

/// In seconds: how long a meal lasts, and how much of that is left when the fish looks for the next.
struct Meal {
    int lasts;
    int hungryBelow;
};

constexpr int dangerLimit = 10;
constexpr float hungerOnArrival = 21;

constexpr Meal MealOf(FoodType food) {
    switch (food) {
        // After this meal a fish looks for food once 5 seconds have passed, looks ill after 12 and
        // starves after 22.
        case FoodType::Lv1: return {22, 17};
        case FoodType::Lv2: return {25, 18};
        case FoodType::Lv3: return {28, 19};
        case FoodType::SuperFood: return {32, 20};
        default: return {30, 20};
    }
}

bool IsPellet(std::string_view tag) { return tag == "Food" || tag == "StarPotion"; }

bool IsCandidate(const Object& food, std::string_view foodTag) {
    if (!food.HasTag(foodTag)) return false;
    const auto prey = food.Get<Fish>();
    // Anything that is not a fish counts by its tag alone; a fish must be alive and not a bought
    // one.
    return !prey || (!prey->IsDead && !prey->virtualFishData);
}

/// The earliest of the nearest candidates, or just the first.
Ref<Object> Search(const Object& container, std::string_view foodTag, Vec2 from, bool takeFirst) {
    Ref<Object> best;
    float nearest = engine::endless;
    for (const auto& food : container.childList()) {
        if (!IsCandidate(*food, foodTag)) continue;
        if (takeFirst) return *food;
        if (const float distance = engine::Distance(from, food->position()); distance < nearest) {
            nearest = distance;
            best = *food;
        }
    }
    return best;
}

/// Kettu shoots nothing but food, so a crowded tank takes its first shot as it comes.
Ref<Object> FirstChild(const Object& container) {
    return container.childCount() > 0 ? Ref<Object>(container.Child(0)) : Ref<Object>();
}

}  // namespace

void Fish::ResetHunger() {
    MAX_HUNGRY = MealOf(FoodType::Lv1).lasts;
    LIMITED_HUNGRY = MealOf(FoodType::Lv1).hungryBelow;
    LIMITED_HUNGRY_DANGER = dangerLimit;
    // Leaves 4 seconds before the fish drops below 17 and starts to look for food.
    hungry = hungerOnArrival;
}

void Fish::DrawPocketLimits() {
    LIMITED_HUNGRY = engine::Random::Int(20, 25);
    LIMITED_HUNGRY_DANGER = dangerLimit;
    // Built on the limits above, so a full fish starts well clear of both: draws of 22 and 30 give
    // 30 + 22 + 10 = 62.
    MAX_HUNGRY = engine::Random::Int(20, 40) + LIMITED_HUNGRY + dangerLimit;
}

void Fish::CountHunger() {
    // Hunger stands still in modes other than Normal, though the checks below go on.
    if (Tank().currentMode == Mode::Normal) hungry -= Time::step();
    if (IsHungry() && hungryPointer) hungryPointer->SetActive(true);
    if (IsReachedHungryDangerLimit()) myAni->SetBool("Hungry", true);
    if (virtualFishData) {
        hungry = std::max(hungry, 0.0F);
        virtualFishData->hungryPoint = hungry;
        FishStatusDown();
    } else if (hungry <= 0) {
        GamePlayHelper::PlaySound(dieClip);
        // Must come before Die, which may start the countdown to removal at once if the fish lies
        // on the ground; stopping afterwards would leave the body there.
        StopRoutines();
        Die();
    }
}

bool Fish::IsReachedHungryDangerLimit() const {
    // In pocket mode the setting can turn this off. WaitWhileStarving asks the same question, so
    // it then no longer holds back drops.
    return hungry <= static_cast<float>(LIMITED_HUNGRY_DANGER) &&
           (!GamePlayHelper::IsPocketMode() || platform::Settings::GetInt("ShowFishHungry", 1) == 1);
}

void Fish::HideHunger() {
    myAni->SetBool("Hungry", false);
    if (hungryPointer) hungryPointer->SetActive(false);
}

void Fish::FeedFood(int growthValue, FoodType foodType) {
    SeenFood = false;
    GamePlayHelper::PlaySound(eatClip);
    if (GamePlayHelper::IsPocketMode()) {
        // Pocket fish draw new limits whatever they ate, and do not grow from it here.
        DrawPocketLimits();
    } else {
        MAX_HUNGRY = MealOf(foodType).lasts;
        LIMITED_HUNGRY = MealOf(foodType).hungryBelow;
        LIMITED_HUNGRY_DANGER = dangerLimit;
        growth += growthValue;
    }
    hungry = static_cast<float>(MAX_HUNGRY);
    HideHunger();
}

void Fish::EatPellet(Collider& pellet) {
    const auto food = pellet.Get<Food>();
    if (!food || !IsHungry() || food->_isEaten()) return;
    // Marked before feeding, so another fish that touches the pellet is turned away.
    food->_isEaten(true);
    FeedFood(food->growthpoint, food->foodType);
}

void Fish::FindFood(std::string_view foodTag) {
    if (SeekFood(foodTag)) Steer(DirectionTo(*target));
}

bool Fish::SeekFood(std::string_view foodTag) {
    const bool looks = IsHungry() && !IsDead;
    if (looks) FindTargetFood(foodTag);
    const bool found = looks && target;
    // Hands the direction back to the random turns as soon as there is no target.
    canAutoChangeMovement = !found;
    if (found) {
        NoticeTarget();
    } else {
        SeenFood = false;
    }
    return found;
}

void Fish::NoticeTarget() {
    // Checks for an existing contact once per target; FindTargetFood clears SeenFood when it looks
    // for a new one.
    if (!std::exchange(SeenFood, true)) TouchIfOverlapping(*target);
}

// Keeps the fish on its target until that is gone, inactive, dead or eaten, which avoids a new
// search on each step.
bool Fish::TargetStillCounts() const {
    if (!target || !target->active()) return false;
    if (const auto prey = target->Get<Fish>()) return !prey->IsDead;
    const auto pellet = target->Get<Food>();
    return !pellet || !pellet->_isEaten();
}

void Fish::FindTargetFood(std::string_view foodTag) {
    if (TargetStillCounts()) return;
    SeenFood = false;  // The next target may be one that it touches already.
    const GamePlayController& tank = Tank();
    const bool isValuable = foodTag == "Beetle" || foodTag == "Star";
    // Pellets, valuables and prey lie in separate containers, and a tag that is neither pellet nor
    // valuable is taken for prey.
    const Object& container = IsPellet(foodTag) ? *tank._Foods : isValuable ? *tank._SpecialMoney : *tank._Fishes;
    // With the default limit of 25, the 26th child switches to taking the first match.
    const bool crowded = container.childCount() > foodSearchLimit;
    target = Search(container, foodTag, position(), crowded);
    if (!target && foodTag == "Food") {
        // How crowded it is was judged by the main food container, not by this one.
        target = crowded ? FirstChild(*tank._KettuFoods) : Search(*tank._KettuFoods, foodTag, position(), false);
    }
    // Stars may lie among the ordinary coins too, so those are searched second.
    if (!target && foodTag == "Star") target = Search(*tank._Coins, foodTag, position(), crowded);
}

}  // namespace Tanko
