/*
 * Adds to the growing fish what is special to guppies: star potions, the drops that Pavena's song
 * calls forth, and the change into a Garvoth. `guppyLevel` decides most cases, and a guppy at
 * `kingLevel` takes part in none of the three.
 */
#include "tanko/level/fish/Guppy.h"

#include "data/tanko/PocketFishData.h"
#include "engine/content/Schema.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/items/Food.h"

namespace Tanko {
namespace {

constexpr int largeLevel = 3;
constexpr float songDropInterval = 0.5F;

}  // namespace

void Guppy::Describe(Schema<Guppy>& schema) {
    schema.Extends<GrowingFish>();
    ENGINE_FIELDS(schema, guppyLevel);
    ENGINE_OPTIONAL(schema, speedUpExtraItems);
}

// An existing target is kept. The potion search measures straight-line distance to every child of
// both food containers, and leaves no target when both are empty.
void Guppy::FindTargetFood(std::string_view foodTag) {
    if (target) return;
    if (foodTag != "StarPotion") return Fish::FindTargetFood(foodTag);
    SeenFood = false;  // The next target may be one that it touches already.
    float nearest = engine::endless;
    for (const auto& container : {Tank()._Foods, Tank()._KettuFoods}) {
        for (const auto& pellet : container->childList()) {
            if (const float distance = engine::Distance(position(), pellet->position()); distance < nearest) {
                nearest = distance;
                target = *pellet;
            }
        }
    }
}

void Guppy::OnTriggerBegin(Collider& other) {
    if (!IsDead && other.HasTag("StarPotion")) {
        EatStarPotion(other);
    } else {
        GrowingFish::OnTriggerBegin(other);
    }
}

// All refusals come before the potion is marked, so a guppy that cannot use it leaves it for
// another.
void Guppy::EatStarPotion(Collider& other) {
    const auto potion = other.Get<StarPotion>();
    if (!IsHungry() || !EatsStarPotion() || potion->_isEaten()) return;
    potion->_isEaten(true);
    FeedFood(0, FoodType::Other);
    if (guppyLevel != largeLevel) return Explode(true);
    Instantiate(potion->starGuppy, position(), Tank()._Fishes);
    object().Destroy();
}

void Guppy::ActivePavenaSkill(bool pavenaUpgraded) {
    if (IsDead || guppyLevel >= kingLevel) return;
    Prepare();  // It may not have had its first frame.
    Start(GamePlayHelper::IsPocketMode() ? DropForPavenaInPocket(pavenaUpgraded) : DropForPavena(pavenaUpgraded));
}

// A plain song gives at most one drop. An upgraded one walks through the extra items and tests
// again before each, since the fish may die or a battle begin during the waits; a skipped item
// still takes its half second.
Routine Guppy::DropForPavena(bool pavenaUpgraded) {
    if (!pavenaUpgraded) {
        if (CanDrop() && !DropsAreHeld()) Drop(ItemHold);
        co_return;
    }
    for (const Template& item : speedUpExtraItems) {
        if (!IsDead && Tank().currentMode != Mode::Battle) Drop(item);
        co_await engine::Seconds(songDropInterval);
    }
}

Routine Guppy::DropForPavenaInPocket(bool pavenaUpgraded) {
    if (!CanDrop() || DropsAreHeld() || !virtualFishData) co_return;
    // A coloured fish under an upgraded song makes 2 * 2 = 4 drops, the last 1.5 seconds after the
    // first.
    for (int left = (virtualFishData->fishColor != 0 ? 2 : 1) * (pavenaUpgraded ? 2 : 1); left > 0; --left) {
        Drop(ItemHold);
        co_await engine::Seconds(songDropInterval);
    }
}

bool Guppy::GarvothTransform() {
    const bool isStarving = hungry <= static_cast<float>(LIMITED_HUNGRY_DANGER);
    if (IsDead || object().isDoomed() || guppyLevel >= kingLevel || !isStarving || virtualFishData) return false;
    // The guppy leaves its container and the count before `IsGameOver` is asked, so it no longer
    // counts itself. If the loss would end the game, a fresh guppy takes its place.
    object().SetParent({});
    --Tank().activeFishCount;
    if (Tank().IsGameOver()) Tank().AddFish(FishName::Guppy);
    Tank().AddPet(PetName::Garvoth, position());
    object().Destroy();
    return true;
}

}  // namespace Tanko
