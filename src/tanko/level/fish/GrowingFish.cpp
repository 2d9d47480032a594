/*
 * Decides in each physics step what a growing fish pursues, and replaces it with its next stage
 * once it has eaten enough. Contacts lead to feeding, and feeding may end in a new object, so
 * growth never alters the fish in place. The pets found in `InitPet` are consulted again in later
 * steps.
 */
#include "tanko/level/fish/GrowingFish.h"

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/pets/Kettu.h"
#include "tanko/pets/Yostik.h"

namespace Tanko {

void GrowingFish::Describe(Schema<GrowingFish>& schema) {
    schema.Extends<Fish>();
    ENGINE_FIELDS(schema, growthLimited);
    ENGINE_OPTIONAL(schema, GrowthFish, growthClip);
}

void GrowingFish::InitPet() {
    Fish::InitPet();
    if (const auto leader = Tank().FindPet<Yostik>(); leader && !virtualFishData) yostik = leader->object();
    kettuList = Tank().FindPets<Kettu>();
}

// The order is a priority: pizza, shelter, then Yostik in battle. The shelter branch returns
// because it skips `Movement`. In battle without Yostik the fish looks for no food but may still
// change its heading.
void GrowingFish::OnPhysicsStep() {
    if (IsDead) return;
    const bool inBattle = Tank().currentMode == Mode::Battle;
    if (wobbelPizza) {
        FindPizza();
    } else if (hemrick) {
        return FindHemrick();
    } else if (inBattle && yostik) {
        FindYostik();
    } else {
        canAutoChangeMovement = true;
        if (!inBattle) Forage();
    }
    Movement();
}

void GrowingFish::FindYostik() {
    canAutoChangeMovement = false;
    Steer(DirectionTo(*yostik) * chaseFactor);
}

void GrowingFish::Forage() {
    if (EatsStarPotion()) FindFood("StarPotion");
    FindFood("Food");
    if (!IsHungry()) return;
    for (const auto& kettu : kettuList) {
        if (kettu && kettu->canFeedFood) kettu->RequestFood();
    }
}

void GrowingFish::OnTriggerBegin(Collider& other) {
    if (IsDead) return Fish::OnTriggerBegin(other);
    // This zone is a child of the food and only opens the mouth; eating waits for contact with the
    // food itself.
    if (other.HasTag("EatFoodZone")) {
        const Ref<Object> food = other.object().parent();
        const bool isEdible = food->HasTag("Food") || (food->HasTag("StarPotion") && EatsStarPotion());
        if ((isEdible && IsHungry()) || food == wobbelPizza) myAni->SetTrigger("Eat");
    } else if (other.HasTag("Food")) {
        EatPellet(other);
    } else {
        BitePizza(other);
    }
}

// Growth is compared after the base class has fed the fish. The successor is created and given its
// inheritance while this fish still exists.
void GrowingFish::FeedFood(int growthValue, FoodType foodType) {
    Fish::FeedFood(growthValue, foodType);
    if (!GrowthFish || growthLimited <= 0 || growth < growthLimited) return;
    Tank().Growth(growthClip, stage() + 1, fishName);
    HandOver(Instantiate(GrowthFish, position(), Tank()._Fishes));
    object().Destroy();
}

}  // namespace Tanko
