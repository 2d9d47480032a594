#include "tanko/level/fish/Predators.h"

#include "engine/physics/Collider.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/items/Money.h"

namespace Tanko {

using engine::Index;
using engine::MaskOf;

void Predator::OnFirstFrame() {
    Fish::OnFirstFrame();
    if (preyLayers() == 0) return;
    // A crowded tank would otherwise pay every step for each hunter against each prey it swims through. A dead one goes
    // on hearing them, since a pet may revive it hungry in the middle of a step.
    Get<Collider>()->deafTo = [self = Ref<Predator>(this)] {
        return self && !self->IsDead && !self->IsHungry() ? self->preyLayers() : 0;
    };
}

void Predator::OnTriggerBegin(Collider& other) {
    if (IsDead) return Fish::OnTriggerBegin(other);
    if (other.HasTag("EatFoodZone")) {
        const Ref<Object> food = other.object().parent();
        const auto prey = food->Get<Fish>();
        const bool isEdible = food->HasTag(preyTag()) && !(prey && prey->IsDead);
        if ((isEdible && IsHungry()) || food == wobbelPizza) myAni->SetTrigger("Eat");
    } else if (!other.HasTag(preyTag())) {
        BitePizza(other);
    } else if (IsHungry() && Devour(other.object())) {
        myAni->SetTrigger("Eat");
        FeedFood(0, FoodType::Other);
    }
}

bool Predator::Devour(Object& prey) { return prey.Get<Fish>()->BeEaten(); }

engine::LayerMask Carnivore::preyLayers() const {
    return MaskOf(Index(LayerName::GuppyZone)) | MaskOf(Index(LayerName::Fish_SmallGuppy));
}

engine::LayerMask Megamaw::preyLayers() const {
    return MaskOf(Index(LayerName::CarnivoreZone)) | MaskOf(Index(LayerName::Fish_Carnivore));
}

bool Shellgnash::Devour(Object& prey) {
    const auto beetle = prey.Get<Beetle>();
    if (beetle->isCollected || std::exchange(beetle->isEaten, true)) return false;
    prey.Destroy();
    return true;
}

void Megamaw::OnPhysicsStep() {
    if (hemrick) return FindHemrick();
    const bool isFit = hungry > static_cast<float>(LIMITED_HUNGRY_DANGER) && !Attacked;
    if (virtualFishData && Tank().currentMode == Mode::Battle && isFit) {
        FindEnemy();
    } else {
        FindFood(preyTag());
    }
    Movement();
}

}  // namespace Tanko
