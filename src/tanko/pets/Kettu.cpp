/*
 * Waits for `feedFood` to be set, then shoots food into the tank and rests for `countdownTime`.
 * `canFeedFood` is false while it is occupied. Arriving in the tank, it also has the growing fish
 * set up again.
 */
#include "tanko/pets/Kettu.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/fish/GrowingFish.h"
#include "tanko/level/items/Food.h"

namespace Tanko {
namespace {

constexpr float shotInterval = 0.5F;
constexpr float liftShare = 0.8F;

}  // namespace

void Kettu::Describe(Schema<Kettu>& schema) {
    schema.Extends<Pet_Fish>();
    ENGINE_FIELDS(schema, Food, countdownTime, countdownTime_Upgrade, Force);
    ENGINE_OPTIONAL(schema, shootClip);
}

void Kettu::OnFirstFrame() {
    Pet_Fish::OnFirstFrame();
    if (isUpgraded) countdownTime = countdownTime_Upgrade;
    canFeedFood = true;
    Start(FeedFish());
    ResetInitPet();
}

void Kettu::ResetInitPet() {
    for (const auto& fish : Tank()._Fishes->GetAllInChildren<GrowingFish>()) fish->InitPet();
}

Routine Kettu::FeedFish() {
    for (;;) {
        co_await engine::Until([this] { return feedFood; });
        canFeedFood = false;
        if (Tank().currentMode != Mode::Battle) co_await Serve();
        canFeedFood = true;
        // Cleared last, so an order given while it is serving or resting is dropped. An order in a
        // battle is used up without food.
        feedFood = false;
    }
}

Routine Kettu::Serve() {
    Force = facesLeft() ? -std::abs(Force) : std::abs(Force);
    myAni->SetTrigger("Feed_Food");
    GamePlayHelper::PlaySound(shootClip);
    if (isUpgraded) {
        // Upgraded, it shoots entries 2, 1 and 0 half a second apart, so `Food` needs three
        // entries; otherwise `at` throws.
        ShootFood(2);
        co_await engine::Seconds(shotInterval);
        ShootFood(1);
        co_await engine::Seconds(shotInterval);
        ShootFood(0);
    } else {
        ShootFood(1);
    }
    co_await engine::Seconds(countdownTime);
}

void Kettu::ShootFood(int foodIndex) {
    const Object& pellet = Instantiate(Food.at(foodIndex), position(), Tank()._KettuFoods);
    // The lift is upwards whichever way it faces: a `Force` of -100 gives (-100, 80).
    pellet.body()->AddForce({Force, liftShare * std::abs(Force)});
    // The type is qualified because the member `Food` hides its name here.
    pellet.Get<Tanko::Food>()->IsShooted = true;
}

}  // namespace Tanko
