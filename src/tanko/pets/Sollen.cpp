/*
 * Eats food pellets and, after a set number of meals, drops an item. Hungry sets isHungry after a
 * wait, FindFood steers to a pellet, and OnTriggerBegin eats it and calls FeedFood, which restarts
 * the wait. The reward is chosen by a repeating count in the plain form and by a weighted roll in
 * the upgraded one.
 */
#include "tanko/pets/Sollen.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/items/Food.h"
#include "tanko/pets/Targets.h"

namespace Tanko {
namespace {

// These values index ItemHold, so its entries must be in this order.
enum Item : std::size_t { treasure, diamond, pearl, star };

}  // namespace

void Sollen::Describe(Schema<Sollen>& schema) {
    schema.Extends<Pet_Fish>();
    ENGINE_FIELDS(schema, ItemHold, hungryTime, hungryTime_Upgraded, hungryTime_VirtualMode,
                  hungryTime_Upgraded_VirtualMode, isHungry, eatClip);
    ENGINE_FIELDS(schema, feedFoodNumber, feedFoodNumber_Upgraded, feedFoodNumber_VirtualMode,
                  feedFoodNumber_Upgraded_VirtualMode);
    ENGINE_FIELDS(schema, specialDropChance_Treasure, specialDropChance_Pearl, specialDropChance_Diamond,
                  specialDropChance_Star, dropRate_Upgraded);
}

Tunables Sollen::tunables() {
    Tunables all{speed,
                 hungryTime,
                 specialDropChance_Treasure,
                 specialDropChance_Pearl,
                 specialDropChance_Diamond,
                 specialDropChance_Star,
                 hungryTime_Upgraded};
    all.insert(all.end(), dropRate_Upgraded.begin(), dropRate_Upgraded.end());
    return all;
}

void Sollen::OnFirstFrame() {
    Pet_Fish::OnFirstFrame();
    // Virtual mode must come first: it replaces the upgraded values too, which the next step then
    // copies if the pet is upgraded.
    if (isVirtualMode) {
        hungryTime = hungryTime_VirtualMode;
        hungryTime_Upgraded = hungryTime_Upgraded_VirtualMode;
        feedFoodNumber = feedFoodNumber_VirtualMode;
        feedFoodNumber_Upgraded = feedFoodNumber_Upgraded_VirtualMode;
    }
    if (isUpgraded) {
        hungryTime = hungryTime_Upgraded;
        feedFoodNumber = feedFoodNumber_Upgraded;
    }
    Start(Hungry());
}

Routine Sollen::Hungry() {
    myAni->SetBool("Hungry", false);
    co_await engine::Seconds(hungryTime);
    isHungry = true;
    myAni->SetBool("Hungry", true);
}

void Sollen::Movement() {
    FindFood();
    Pet_Fish::Movement();
}

void Sollen::FindFood() {
    // A pet that is not hungry gets an empty list, which also resets SeenFood.
    const auto pellets = isHungry ? Targets::Pellets() : std::vector<Ref<Object>>();
    SeenFood = !pellets.empty();
    if (!SeenFood) return;
    Steer(DirectionTo(*pellets.front()));
    TouchIfOverlapping(*pellets.front());
}

void Sollen::OnTriggerBegin(Collider& other) {
    // A pellet already marked as eaten is refused, so it cannot count as a second meal.
    if (!isHungry || !other.HasTag("Food") || other.Get<Food>()->_isEaten()) return;
    other.Get<Food>()->_isEaten(true);
    FeedFood();
}

void Sollen::FeedFood() {
    GamePlayHelper::PlaySound(eatClip);
    myAni->SetTrigger("Eat");
    isHungry = SeenFood = false;
    Start(Hungry());
    // With a feedFoodNumber of 3, the first two meals end here and the third earns a reward and
    // restarts the count.
    if (++feedFoodCount < feedFoodNumber) return;
    feedFoodCount = 0;
    if (isUpgraded) {
        SpawnItem_Upgraded();
    } else {
        SpawnItem();
    }
}

void Sollen::SpawnItem() {
    ++spawnItemCount;
    // An interval of 0 switches that item off and avoids a division by zero.
    const auto isDue = [this](int every) { return every != 0 && spawnItemCount % every == 0; };
    // The rarer item must be tested first where multiples coincide. With treasure 30, diamond 15,
    // pearl 10 and star 5, counts 5, 10, 15, 20, 25 and 30 give star, pearl, diamond, pearl, star
    // and treasure. Other counts drop nothing.
    if (spawnItemCount == specialDropChance_Treasure) {
        Drop(treasure);
    } else if (isDue(specialDropChance_Diamond)) {
        Drop(diamond);
    } else if (isDue(specialDropChance_Pearl)) {
        Drop(pearl);
    } else if (isDue(specialDropChance_Star)) {
        Drop(star);
    } else {
        return;
    }
    // The treasure ends the round, and the count starts again from 0.
    if (spawnItemCount >= specialDropChance_Treasure) spawnItemCount = 0;
}

void Sollen::SpawnItem_Upgraded() {
    float roll = engine::Random::Float(0, 100);
    // The rates run from the last item down, and each rate the roll gets past lowers the index by
    // one. With rates 40, 30, 20 and 5, a roll of 60 leaves 20 after the first and stops at the
    // second, giving index 3, the star. A roll of 97 outlasts all four and gives index 0, the
    // treasure.
    std::size_t item = dropRate_Upgraded.size();
    for (const float rate : dropRate_Upgraded) {
        roll -= rate;
        if (roll <= 0) break;
        --item;
    }
    Drop(item);
}

void Sollen::Drop(std::size_t item) {
    // The upgraded roll can yield an index one past the last rate, so it is capped at the last
    // entry. ItemHold must not be empty.
    Instantiate(ItemHold.at(std::min(item, ItemHold.size() - 1)), position(), Tank()._Coins);
}

}  // namespace Tanko
