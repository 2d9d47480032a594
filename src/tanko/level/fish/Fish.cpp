/*
 * Drives a fish from its first frame to its removal. Two routines run side by side, one changing
 * its direction and one dropping its item, while the physics step picks what to follow and turns
 * direction and speed into velocity. Dying does not stop those routines; they check IsDead
 * themselves. A dead fish sinks under a little gravity and is destroyed shortly after it touches
 * the ground.
 */
#include "tanko/level/fish/Fish.h"

#include "data/tanko/GameManager.h"
#include "data/tanko/PocketFishData.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/pets/Dorbel.h"
#include "tanko/pets/Harro.h"
#include "tanko/pets/Hemrick.h"

namespace Tanko {
namespace {

using GamePlayHelper::IsPocketMode;

constexpr float steepestDive = -0.7F;  ///< Less than the steepest climb, which keeps fish off the floor.
constexpr float restAfterDrop = 0.5F;
constexpr float restAfterPocketDrop = 1;
constexpr float sinkingGravity = 0.03F;
constexpr float secondsDeadOnFloor = 1;

int DropsPerRound(const PocketFish_FishPurchasedData& fish) {
    if (fish.fishLevel == PocketFish_FishPurchasedData::kingLevel) return 3;
    return fish.fishColor >= 1 ? 2 : 1;
}

}  // namespace

void Fish::Describe(Schema<Fish>& schema) {
    ENGINE_FIELDS(schema, fishName, speed, timeChanged, time_Min, time_Max, isVirtualFish, foodSearchLimit, eatClip,
                  dieClip, growth, hungry, IsDead);
    ENGINE_OPTIONAL(schema, ItemHold, attackClip);
}

void Fish::OnFirstFrame() {
    Prepare();
    // SetupVirtualFish has already prepared such a fish and started its routines, and a second
    // start would run them twice.
    if (isVirtualFish) return;
    virtualFishData = nullptr;
    if (IsPocketMode()) ItemHold = {};
    InitPet();
    ResetHunger();
    RestartCoroutine();
}

void Fish::Prepare() {
    myBody = Get<engine::Body>();
    myAni = Get<engine::Animator>();
    // Drops on this layer go to the container that FindTargetFood searches for beetles and stars.
    const bool dropsFeed = ItemHold && ItemHold->layer == engine::Index(LayerName::Money_Food);
    Coins = dropsFeed ? Tank()._SpecialMoney : Tank()._Coins;
}

void Fish::InitPet() {
    if (Tank().FindPet<Harro>()) {
        hungryPointer = object().Child(0);
    } else if (hungryPointer) {
        // Hides the pointer and forgets it in one go, so CountHunger cannot show it again once the
        // Harro is gone.
        std::exchange(hungryPointer, {})->SetActive(false);
    }
    if (Tank().currentMode == Mode::Normal) return;
    for (const auto& shelter : Tank().FindPets<Hemrick>()) {
        if (!shelter->isFull) shelter->FindFish();
    }
}

void Fish::RestartCoroutine() {
    Start(ChangedMovement(timeChanged));
    Start(SpawnItem());
}

// A pizza comes before a shelter, and a shelter before food. FindHemrick sets the velocity itself,
// so that branch returns before Movement could overwrite it.
void Fish::SwimAfter(std::string_view foodTag) {
    if (wobbelPizza) {
        FindPizza();
    } else if (hemrick) {
        return FindHemrick();
    } else {
        FindFood(foodTag);
    }
    Movement();
}

void Fish::Movement() {
    if (IsDead) return;
    // At speed 2 a direction of length 1 gives 2 when wandering and 5 with a target. Wandering
    // directions are not normalised, so their pace varies.
    myBody->velocity = FishMovement * speed * (target ? chaseFactor : 1);
    CountHunger();
}

Routine Fish::ChangedMovement(float time) {
    for (;;) {
        if (canAutoChangeMovement) RandomMovement();
        co_await engine::Seconds(time);
    }
}

void Fish::RandomMovement() {
    if (!IsDead) Steer({engine::Random::Float(-1, 1), engine::Random::Float(steepestDive, 1)});
}

// Stores the new direction first and passes on the old x, because _UpdateScale compares the two.
void Fish::Steer(Vec2 direction) { _UpdateScale(std::exchange(FishMovement, direction).x); }

void Fish::_UpdateScale(float tempX) {
    // The product is negative when the fish reverses, as from 0.4 to -0.3, and zero when either x
    // is 0. The turn is animated only if Face also returns true.
    if (FishMovement.x * tempX <= 0 && GamePlayHelper::Face(object(), FishMovement.x)) myAni->SetTrigger("Rotate");
}

void Fish::ChangeDirection(bool changeX) {
    if (changeX) {
        Steer({-FishMovement.x, FishMovement.y});
    } else if (!IsFloorFish()) {
        // Floor fish keep their vertical direction when they meet the top or the floor.
        FishMovement.y = -FishMovement.y;
    }
}

void Fish::FindHemrick() {
    if (Tank().currentMode == Mode::Normal || hemrick->isFull) {
        hemrick = {};
        return;
    }
    canAutoChangeMovement = true;
    const Vec2 way = DirectionTo(hemrick->object());
    // Only x is steered, to face the shelter; the velocity below uses the full direction.
    Steer({way.x, FishMovement.y});
    myBody->velocity = way * speed * chaseFactor;
}

Routine Fish::SpawnItem() {
    const bool inPocket = IsPocketMode();
    // In pocket mode only a fish with a purchase record drops anything.
    if (inPocket && !virtualFishData) co_return;
    for (;;) {
        co_await CountDownToDrop();
        if (inPocket) co_await WaitWhileStarving();
        // Checked after the waits, since the fish may have died or lost its item meanwhile. When
        // drops are held, the loop goes back to a fresh countdown, so that drop is skipped.
        if (!CanDrop()) co_return;
        if (DropsAreHeld()) continue;
        for (int left = inPocket ? DropsPerRound(*virtualFishData) : 1; left > 0; --left) {
            Drop(ItemHold);
            co_await engine::Seconds(inPocket ? restAfterPocketDrop : restAfterDrop);
        }
    }
}

Routine Fish::CountDownToDrop() {
    currentSpawnItemTime = engine::Random::Float(time_Min, time_Max);
    // Waits at least one frame, so a countdown that TouchEbrunPunch sets to 0 ends on the next
    // one.
    do {
        co_await engine::NextFrame();
        currentSpawnItemTime -= Time::delta();
    } while (currentSpawnItemTime > 0);
}

Routine Fish::WaitWhileStarving() {
    while (IsReachedHungryDangerLimit()) co_await engine::NextFrame();
}

bool Fish::DropsAreHeld() {
    return Tank().currentMode == Mode::Battle && GameManager::gameplayMode != GamePlayMode::Time;
}

bool Fish::TouchEbrunPunch() {
    // Refuses a punch when no countdown is running, such as during the rest after a drop or when
    // an earlier punch has just ended it.
    if (currentSpawnItemTime <= 0) return false;
    currentSpawnItemTime = 0;
    return true;
}

void Fish::Die() {
    // Later calls do nothing, so the tank is told of a death once.
    if (std::exchange(IsDead, true)) return;
    Prepare();  // It may be killed before its first frame.
    // Out of the live fish's container, it is no longer found by searches for prey there.
    object().SetParent(Tank()._DeadFishes);
    Tank().FishDie();
    myAni->SetTrigger("Die");
    myBody->velocity = {0, 0};
    InitDorbelPower();
    // A fish that dies on the ground already touches it, so no new contact would start its
    // removal.
    TouchIfOverlapping(Tank().ground->object());
    if (hemrick) hemrick->FindFish();
    hemrick = {};
}

void Fish::InitDorbelPower() {
    const auto dorbels = Tank().FindPets<Dorbel>();
    const auto upgraded = std::ranges::find_if(dorbels, [](const Ref<Dorbel>& pet) { return pet->isUpgraded; });
    // The first upgraded Dorbel found scales the sinking speed-up; without one the factor is 1.
    myBody->gravityScale = sinkingGravity * (upgraded == dorbels.end() ? 1 : (*upgraded)->speedChange);
}

void Fish::OnTriggerBegin(Collider& other) {
    if (IsDead && other.HasTag("Ground")) Start(DeplayBeforeDie(secondsDeadOnFloor));
}

void Fish::TouchIfOverlapping(const Object& other) {
    const auto collider = other.Get<Collider>();
    if (collider && collider->IsTouching(*Get<Collider>())) OnTriggerBegin(*collider);
}

Routine Fish::DeplayBeforeDie(float time) {
    co_await engine::Seconds(time);
    // Spares a fish that is alive again when the wait ends.
    if (IsDead) object().Destroy();
}

}  // namespace Tanko
