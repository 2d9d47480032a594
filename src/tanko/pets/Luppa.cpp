/*
 * Runs the drop cycle of a pet that sheds items into the tank's coins. OnFirstFrame settles the
 * interval range and then starts SpawnItem, which loops over drawing a wait, counting it down and
 * dropping what ChooseItem picks. AnswerPunch can cut short the wait held in currentDropItemTime.
 */
#include "tanko/pets/Luppa.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"

namespace Tanko {
namespace {

constexpr int commonItems = 3;

}  // namespace

void Luppa::Describe(Schema<Luppa>& schema) {
    schema.Extends<Pet_Fish>();
    ENGINE_FIELDS(schema, ItemHold, dropItemMin, dropItemMax, dropItemMin_Upgrade, dropItemMax_Upgrade,
                  dropItemMin_VirtualMode, dropItemMax_VirtualMode, specialDropChance);
    ENGINE_OPTIONAL(schema, dropClip);
}

void Luppa::OnFirstFrame() {
    Pet_Fish::OnFirstFrame();
    // The virtual mode range wins over the upgraded one when both flags are set.
    if (isVirtualMode) {
        dropItemMin = dropItemMin_VirtualMode;
        dropItemMax = dropItemMax_VirtualMode;
    } else if (isUpgraded) {
        dropItemMin = dropItemMin_Upgrade;
        dropItemMax = dropItemMax_Upgrade;
    }
    Start(SpawnItem());
}

Routine Luppa::SpawnItem() {
    for (;;) {
        currentDropItemTime = engine::Random::Float(dropItemMin, dropItemMax);
        co_await CountDown(currentDropItemTime);
        // A drop that falls due in a battle is lost, not postponed: a fresh wait is drawn.
        if (Tank().currentMode == Mode::Battle) continue;
        myAni->SetTrigger("Drop");
        GamePlayHelper::PlaySound(dropClip);
        Instantiate(ItemHold.at(ChooseItem()), position(), Tank()._Coins);
    }
}

int Luppa::ChooseItem() {
    if (!isUpgraded) return 0;
    if (isVirtualMode) return engine::Random::Pick<int>({0, 1, 2, 4});
    ++spawnItemCount;
    // With specialDropChance 10, drop 10 gives 3 + 1 % 2 = item 4 and drop 20 gives 3 + 2 % 2 =
    // item 3. Testing for 0 first avoids a division by zero.
    const bool isRare = specialDropChance != 0 && spawnItemCount % specialDropChance == 0;
    // The two rare items take turns.
    return isRare ? commonItems + std::abs(spawnItemCount / specialDropChance) % 2
                  : engine::Random::Int(0, commonItems);
}

}  // namespace Tanko
