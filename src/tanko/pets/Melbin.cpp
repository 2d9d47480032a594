/*
 * Breeds guppies in an endless routine of rest, labour and birth. In virtual mode WaitForRoom
 * holds that routine back until the tank is in normal mode and has fewer ordinary guppies than
 * guppyRequested.
 */
#include "tanko/pets/Melbin.h"

#include "data/tanko/GameData.h"
#include "data/tanko/PocketFishData.h"
#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/fish/Fish.h"

namespace Tanko {
namespace {

constexpr float twinDelay = 0.2F;

// Empty entries in the purchase list are skipped.
int GuppyEatersBought() {
    return static_cast<int>(std::ranges::count_if(GameData::pocketFishData->fishPurchased, [](const auto& fish) {
        return fish && (fish->fishType == FishName::Carnivore || fish->fishType == FishName::Chompette);
    }));
}

}  // namespace

void Melbin::Describe(Schema<Melbin>& schema) {
    schema.Extends<Pet_Fish>();
    ENGINE_FIELDS(schema, breedTime, delayTime, babyClip);
}

void Melbin::OnFirstFrame() {
    Pet_Fish::OnFirstFrame();
    // One guppy is granted even without a guppy eater; three eaters raise the limit to three. It
    // is worked out once, so later purchases do not change it here.
    if (isVirtualMode) guppyRequested = std::max(1, GuppyEatersBought());
    Start(BreedFish());
}

bool Melbin::CheckGuppyNumber_VirtualMode() const {
    const auto isOrdinaryGuppy = [](const Ref<Fish>& fish) {
        return fish->fishName == FishName::Guppy && !fish->virtualFishData;
    };
    // Guppies that carry virtualFishData do not count towards the limit. With a limit of 3, two
    // ordinary guppies leave room and three do not.
    return Tank().currentMode == Mode::Normal &&
           std::ranges::count_if(Tank()._Fishes->GetAllInChildren<Fish>(), isOrdinaryGuppy) < guppyRequested;
}

Routine Melbin::WaitForRoom() const {
    while (isVirtualMode && !CheckGuppyNumber_VirtualMode()) co_await engine::NextFrame();
}

Routine Melbin::BreedFish() {
    for (;;) {
        co_await WaitForRoom();
        co_await engine::Seconds(delayTime);
        // Room is checked again after each pause, since the tank may have filled up or changed
        // mode in the meantime.
        co_await WaitForRoom();
        myAni->SetBool("Breeding", true);
        co_await engine::Seconds(breedTime);
        co_await WaitForRoom();
        myAni->SetBool("Breeding", false);
        GiveBirth();
        // No twin in virtual mode: the check before the first birth vouches for one place only.
        if (!isUpgraded || isVirtualMode) continue;
        co_await engine::Seconds(twinDelay);
        GiveBirth();
    }
}

void Melbin::GiveBirth() {
    GamePlayHelper::PlaySound(babyClip);
    Tank().AddFish(FishName::Guppy, position());
}

}  // namespace Tanko
