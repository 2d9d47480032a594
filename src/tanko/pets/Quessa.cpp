/*
 * Grows pearls one at a time and turns each into money when taken. CreatePearl waits and then sets
 * hadPearl; TakePearl clears it, pays out and starts the next CreatePearl.
 */
#include "tanko/pets/Quessa.h"

#include "data/tanko/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"

namespace Tanko {
namespace {

constexpr float quickPearlSeconds = 0.3F;

}  // namespace

void Quessa::Describe(Schema<Quessa>& schema) {
    schema.Extends<Pet_Fish>();
    ENGINE_FIELDS(schema, timePearl, timePearl_Upgrade, timePearlVirtualMode_Min, timePearlVirtualMode_Max, hadPearl,
                  Pearls, openClip, closeClip, raft);
}

void Quessa::OnFirstFrame() {
    // Unlike Luppa or Melbin, this pet does not call Pet_Fish::OnFirstFrame, and its Movement is
    // empty.
    DecideUpgrade();
    // The perches are drawn at the classic seats, and Kavim's Quessa sits on the floor.
    raft->SetActive(!GameManager::changeAsset && !kavim);
    if (isUpgraded) timePearl = timePearl_Upgrade;
    Start(CreatePearl(timePearl));
}

Routine Quessa::CreatePearl(float time) {
    // Virtual mode replaces the given time with a random one, except for the quick pearl.
    if (isVirtualMode && !hadCollected)
        time = engine::Random::Float(timePearlVirtualMode_Min, timePearlVirtualMode_Max);
    co_await engine::Seconds(time);
    GamePlayHelper::PlaySound(openClip);
    myAni->SetBool("ShowPearl", true);
    hadPearl = true;
}

bool Quessa::TakePearl() {
    // Clearing the flag while testing it means one pearl pays once, and a repeated tap cannot
    // start a second growing routine.
    if (!std::exchange(hadPearl, false)) return false;
    Tank().CollectMoney(Instantiate(Pearls, position()));
    GamePlayHelper::PlaySound(closeClip);
    myAni->SetBool("ShowPearl", false);
    // Upgraded, the flag alternates: with a timePearl of 50 the waits run 50, 0.3, 50, 0.3.
    // Without the upgrade it stays false.
    hadCollected = isUpgraded && !hadCollected;
    Start(CreatePearl(hadCollected ? quickPearlSeconds : timePearl));
    return true;
}

}  // namespace Tanko
