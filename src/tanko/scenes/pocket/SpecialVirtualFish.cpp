/*
 * Lets a living fish of the store's rarity eat pellets and bite other things it touches, and drops
 * its valuables in timed strings.
 */
#include "tanko/scenes/pocket/SpecialVirtualFish.h"

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"

namespace Tanko {
namespace {

constexpr float extraItemInterval = 1;

}  // namespace

void SpecialVirtualFish::Describe(Schema<SpecialVirtualFish>& schema) {
    schema.Extends<Fish>();
    ENGINE_FIELDS(schema, extraSpawnItems);
}

void SpecialVirtualFish::OnTriggerBegin(Collider& other) {
    if (IsDead) return Fish::OnTriggerBegin(other);
    if (fishName != FishName::Other || !virtualFishData) return;
    if (other.HasTag("Food")) {
        EatPellet(other);
    } else {
        BitePizza(other);
    }
}

Routine SpecialVirtualFish::SpawnItem() {
    while (virtualFishData) {
        co_await CountDownToDrop();
        co_await WaitWhileStarving();
        // This ends the routine for good, while held drops only skip a round and start the next
        // countdown.
        if (!CanDrop()) co_return;
        if (DropsAreHeld()) continue;
        Drop(ItemHold);
        for (const Template& item : extraSpawnItems) {
            // The wait precedes each item, so two extras fall 1 and 2 seconds after `ItemHold`.
            co_await engine::Seconds(extraItemInterval);
            Drop(item);
        }
    }
}

}  // namespace Tanko
