/*
 * Shelters fish while the tank is in any mode but the normal one. When the mode changes, Hemrick
 * claims fish by pointing their `hemrick` at itself, and swallows each claimed one on contact.
 * When the mode goes back, it hands the fish to the tank for release and stands still until
 * `FinishReleaseFish` returns its speed.
 */
#include "tanko/pets/Hemrick.h"

#include "data/tanko/PocketFishData.h"
#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/fish/Fish.h"
#include "tanko/pets/Targets.h"

namespace Tanko {
namespace {

constexpr float closeMouthDelay = 0.8F;

bool IsVacant(const Ref<Fish>& slot) { return !slot || slot->IsDead; }

// A fish claimed by any Hemrick is left out, so two of them never go for the same one.
std::vector<Ref<Fish>> UnclaimedFish() {
    auto all = Tank()._Fishes->GetAllInChildren<Fish>();
    std::erase_if(all,
                  [](const Ref<Fish>& fish) { return fish->IsDead || fish->hemrick || fish->object().isDoomed(); });
    return all;
}

}  // namespace

void Hemrick::Describe(Schema<Hemrick>& schema) {
    schema.Extends<Pet_Fish>();
    ENGINE_FIELDS(schema, capacity, capacity_Upgraded, hasFish);
    ENGINE_OPTIONAL(schema, swallowClip);
}

void Hemrick::OnFirstFrame() {
    Pet_Fish::OnFirstFrame();
    if (isUpgraded) capacity = capacity_Upgraded;
}

void Hemrick::OnPhysicsStep() {
    Movement();
    const bool isAttack = Tank().currentMode != Mode::Normal;
    if (std::exchange(isBattleMode, isAttack) == isAttack) return;
    if (isAttack) {
        isFull = false;
        FindFishes();
    } else {
        ReleaseFish(true);
    }
}

void Hemrick::FindFishes() {
    // A capacity of 0 or less gives no slots, and then both searches below find nothing.
    targets.assign(std::max(capacity, 0), {});
    for (const auto& fish : UnclaimedFish()) {
        auto slot = std::ranges::find_if(targets, IsVacant);
        if (slot == targets.end()) {
            const float distance = DistanceTo(fish->object());
            // No slot is vacant by now, so each `held` can be read.
            slot = std::ranges::find_if(targets,
                                        [&](const Ref<Fish>& held) { return DistanceTo(held->object()) > distance; });
        }
        if (slot != targets.end()) *slot = fish;
    }
    // Claims are made only once the slots are settled, so that a fish pushed out of its slot isn't
    // left marked.
    for (const auto& fish : targets) UpdateNewTarget(fish);
    CheckOpenMouth();
}

void Hemrick::FindFish() {
    if (isFull || !isBattleMode) return;
    for (auto& slot : targets) {
        if (!IsVacant(slot)) continue;
        // The list is built again for each slot because the claim just made must drop out of it;
        // otherwise one fish could fill two slots.
        slot = Targets::Lowest(UnclaimedFish(), [this](const Fish& fish) { return DistanceTo(fish.object()); });
        UpdateNewTarget(slot);
    }
    CheckOpenMouth();
}

void Hemrick::UpdateNewTarget(Ref<Fish> fish) {
    if (IsVacant(fish)) return;
    // The claim must come before the overlap check, since `OnTriggerBegin` turns away fish that
    // aren't claimed by this Hemrick. The check is for a fish that is already touching when it is
    // claimed.
    fish->hemrick = this;
    TouchIfOverlapping(fish->object());
}

void Hemrick::OnTriggerBegin(Collider& other) {
    if (!isBattleMode || !hasRoom() || !GamePlayHelper::IsFish(other.object().layer)) return;
    if (const auto fish = other.Get<Fish>(); !fish->IsDead && fish->hemrick == this) AddFish(*fish);
}

void Hemrick::AddFish(Fish& fish) {
    if (fish.virtualFishData) fish.virtualFishData->pos = fish.position();
    fishList.emplace_back(fish.object());
    hasFish = true;
    GamePlayHelper::PlaySound(swallowClip);
    fish.object().SetActive(false);
    // It must leave `_Fishes` before `CheckOpenMouth`, which looks there for fish still outside.
    // After the last one, all the Hemricks close their mouths.
    fish.object().SetParent({});
    CheckOpenMouth();
    --Tank().activeFishCount;
}

void Hemrick::CheckOpenMouth() {
    if (Tank()._Fishes->GetInChildren<Fish>()) {
        isFull = !hasRoom();
        myAni->SetBool("OpenMouth", !isFull);
    } else {
        for (const auto& shelter : Tank().FindPets<Hemrick>()) shelter->myAni->SetBool("OpenMouth", false);
    }
}

void Hemrick::ReleaseFish(bool playAnimation) {
    if (playAnimation) myAni->SetBool("OpenMouth", true);
    // The list is emptied and the speed set to 0 in the same step that passes the old values on.
    Tank().StartReleaseFish(std::exchange(fishList, {}), this, position(), playAnimation, std::exchange(speed, 0.0F));
}

void Hemrick::FinishReleaseFish(bool playAnimation, float oldSpeed) {
    hasFish = false;
    speed = oldSpeed;
    if (playAnimation) After(closeMouthDelay, [this] { myAni->SetBool("OpenMouth", false); });
}

}  // namespace Tanko
