/*
 * Moves the fish that live on the floor. Each physics step the base class either hands over to the
 * shelter behaviour, sends a fish that lost its shelter back down, or lets the concrete kind walk.
 * Glintmaw only follows its target sideways, while Chompette runs under its prey and jumps.
 * `FishMovement.y` tells the two states apart: it is 0 on the floor and non-zero during a jump,
 * and new headings are chosen only at 0.
 */
#include "tanko/level/fish/FloorFish.h"

#include "data/tanko/PocketFishData.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/items/Money.h"

namespace Tanko {
namespace {

constexpr float settleSeconds = 2;
constexpr float underStarTolerance = 0.05F;
constexpr float throwSeconds = 0.75F;
constexpr float throwInterval = 0.5F;
/// Each step a jump's rise slows, and its fall quickens, by this factor.
constexpr float jumpEasing = 1.003F;
constexpr float slowestRise = 2;

}  // namespace

// Clearing the flag first makes `OnPhysicsStep` start this tween once for each lost shelter, not
// again on every step.
void FloorFish::Settle() {
    wasSheltering_ = false;
    engine::Tween::MoveY(object(), Tank().tank_minY, settleSeconds);
}

void FloorFish::OnPhysicsStep() {
    if (hemrick) {
        wasSheltering_ = true;
        return FindHemrick();
    }
    // It left the floor for a shelter that it never reached.
    if (wasSheltering_ && !IsDead) Settle();
    Walk();
}

// A wandering heading has no vertical part, so the test of y keeps one from being chosen in the
// middle of a jump.
void FloorFish::RandomMovement() {
    if (!target && !IsDead && FishMovement.y == 0) Steer({engine::Random::Float(-1, 1), 0});
}

// Has no end of its own. The first heading is picked at once, before the first wait.
Routine FloorFish::ChangedMovement(float time) {
    for (;;) {
        RandomMovement();
        co_await engine::Seconds(time);
    }
}

// A virtual fish stops after the shared preparation and keeps its `virtualFishData`; for the
// others the pointer is cleared, which later selects drops on eating instead of timed ones.
void Glintmaw::OnFirstFrame() {
    Prepare();
    Coins = Tank()._Coins;
    if (isVirtualFish) return;
    virtualFishData = nullptr;
    InitPet();
    ResetHunger();
    RestartCoroutine();
}

void Glintmaw::Walk() {
    FishMovement.y = 0;
    Movement();
    FindFood("Star");
}

void Glintmaw::FindFood(std::string_view foodTag) {
    if (!SeekFood(foodTag)) return;
    const float offset = target->position().x - position().x;
    // Within the tolerance it stands still, as it would otherwise keep turning from side to side
    // under the star. A star 0.03 to the right gives 0, one 0.3 to the right gives 1.
    Steer({std::abs(offset) > underStarTolerance ? engine::Sign(offset) : 0, 0});
}

void Glintmaw::OnTriggerBegin(Collider& other) {
    if (IsDead || !IsHungry() || !other.HasTag("Star")) return Fish::OnTriggerBegin(other);
    const auto star = other.Get<Star>();
    // The exchange claims the star before anything else happens, so a second contact with it feeds
    // nobody.
    if (star->isCollected || std::exchange(star->isEaten, true)) return;
    myAni->SetTrigger("Eat");
    FeedFood(0, FoodType::Other);
    if (!virtualFishData) SpawnItem_Glintmaw();
    star->object().Destroy();
}

void Glintmaw::SpawnItem_Glintmaw() {
    if (!CanDrop()) return;
    engine::Tween::MoveY(Instantiate(ItemHold, position(), Tank()._Coins), Tank().tank_maxY, throwSeconds);
}

// Runs only for fish with `virtualFishData`. A failed `CanDrop` ends the routine for good, whereas
// held drops only skip this round. A `fishColor` above 0 gives two throws, half a second apart.
Routine Glintmaw::SpawnItem() {
    while (virtualFishData) {
        co_await CountDownToDrop();
        if (!CanDrop()) co_return;
        if (DropsAreHeld()) continue;
        for (int left = virtualFishData->fishColor > 0 ? 2 : 1; left > 0; --left) {
            SpawnItem_Glintmaw();
            co_await engine::Seconds(throwInterval);
        }
    }
}

bool Glintmaw::TouchEbrunPunch() {
    if (virtualFishData) {
        currentSpawnItemTime = 0;
    } else {
        SpawnItem_Glintmaw();
    }
    return true;
}

// With a tank from -4 to 4 and a collider 2 high, prey must be below 0 and a jump turns at -0.5.
// Both limits are set before the base class starts the fish.
void Chompette::OnFirstFrame() {
    targetMaxY = (Tank().tank_minY + Tank().tank_maxY) / 2;
    jumpMaxY = targetMaxY - Get<Collider>()->bounds().size().y / 4;
    Fish::OnFirstFrame();
}

// `FindFood` comes second, so prey chosen in this step is chased from the next one.
void Chompette::Walk() {
    Movement();
    FindFood("Small Fish");
}

void Chompette::Movement() {
    if (IsDead) return;
    // A reference, so the lines below see and change the jump's vertical speed itself.
    float& rise = FishMovement.y;
    if (target && rise == 0) {
        const float offset = target->position().x - position().x;
        const float toward = engine::Normalized({offset, 0}).x;
        // The normalised direction has length 1, so it jumps once the prey is within one unit
        // sideways: an offset of 0.6 jumps, one of 2.5 keeps running.
        const bool jumps = std::abs(toward) >= std::abs(offset);
        Steer({toward, jumps ? jumpForce : 0});
        if (jumps) myAni->SetTrigger("Jump");
    } else if (rise > 0 && position().y >= jumpMaxY) {
        // The jump turns into a fall of the same speed at this height, not when the rise runs out.
        rise = -rise;
    }
    // A rise of 4 becomes about 3.99 after one step. Easing stops at `slowestRise`, since a rise
    // that faded to nothing might never reach `jumpMaxY`. A fall quickens until the ground contact
    // resets it.
    if (rise > slowestRise) rise /= jumpEasing;
    if (rise < 0) rise *= jumpEasing;
    myBody->velocity = {FishMovement.x * speed * (target ? chaseFactor : 1), rise};
    CountHunger();
}

bool Chompette::CanReach(const Object& prey) const {
    return prey.active() && prey.position().y < targetMaxY && !prey.Get<Fish>()->IsDead;
}

void Chompette::FindFood(std::string_view foodTag) {
    canAutoChangeMovement = true;
    if (!IsHungry() || IsDead) return;
    // Prey already chosen is kept while it stays within reach, even if another comes nearer.
    if (!target || !CanReach(*target)) FindPrey(foodTag);
    canAutoChangeMovement = !SeenFood;
}

void Chompette::FindPrey(std::string_view foodTag) {
    target = {};
    float nearest = engine::endless;
    for (const auto& prey : Tank()._Fishes->childList()) {
        // The tag is tested first because `CanReach` reads the `Fish` component of what it is
        // given.
        if (!prey->HasTag(foodTag) || !CanReach(*prey) || prey->Get<Fish>()->virtualFishData) continue;
        if (const float distance = std::abs(prey->position().x - position().x); distance < nearest) {
            nearest = distance;
            target = *prey;
        }
    }
    // Only a hunt that begins anew looks at once for prey that it touches already.
    if (target) {
        NoticeTarget();
    } else {
        SeenFood = false;
    }
}

void Chompette::OnTriggerBegin(Collider& other) {
    if (other.HasTag("Ground")) {
        // Ends the jump; until y is 0 again, `Movement` neither steers nor jumps anew.
        FishMovement.y = 0;
        Fish::OnTriggerBegin(other);
    } else if (other.HasTag("Small Fish") && !IsDead && IsHungry() && other.Get<Fish>()->BeEaten()) {
        FeedFood(0, FoodType::Other);
        target = {};
    }
}

}  // namespace Tanko
