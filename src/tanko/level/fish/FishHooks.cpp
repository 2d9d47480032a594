/*
 * Covers what the tank, pets, aliens and the pocket save do to a fish: setting it up, moving its
 * mood, reviving or killing it, and the pizza and battle behaviour. Some effects are temporary
 * changes to speed and Attacked that a routine undoes later, so stopping the routines must go
 * through EndPauses. Bought pocket fish are recognised by virtualFishData, which keeps them from
 * being eaten or blown up here.
 */
#include "data/tanko/PocketFishData.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/aliens/Pizza.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/fish/Fish.h"
#include "tanko/pets/Targets.h"

namespace Tanko {
namespace {

using GamePlayHelper::PlaySound;

constexpr int revivalGrace = 3;  ///< Seconds above the danger limit.
constexpr int upgradedRevivalGrace = 9;
constexpr float pizzaPauseSeconds = 0.5F;
constexpr float attackSpeed = 7;
constexpr float biteReach = 1;
constexpr int biteDamage = 50;
constexpr float biteInterval = 0.5F;

/// Points of mood lost in a second.
float DrawMoodDecay() { return engine::Random::Float(0.065F, 0.1F); }

}  // namespace

void Fish::SetupVirtualFish(const PocketFish_FishData& fishData) {
    virtualFishData = nullptr;
    SetUpForPocket(fishData.hungryPoint, fishData.growthPoint);
    ItemHold = {};
    // Starts the wandering alone: without a record or an item, there is nothing to drop.
    Start(ChangedMovement(timeChanged));
}

void Fish::SetupVirtualFish(std::shared_ptr<PocketFish_FishPurchasedData> fishData, engine::Sprite look,
                            bool allowDropCoinToggle) {
    virtualFishData = std::move(fishData);
    SetUpForPocket(virtualFishData->hungryPoint, virtualFishData->growthPoint);
    if (!allowDropCoinToggle) ItemHold = {};
    if (look) myAni->SwapSheet(look);
    // A decay of 0 counts as not drawn yet; otherwise the rate in the record goes on.
    if (virtualFishData->statusChangeAmount == 0) virtualFishData->statusChangeAmount = DrawMoodDecay();
    RestartCoroutine();
}

void Fish::SetUpForPocket(float savedHunger, int savedGrowth) {
    isVirtualFish = true;
    Prepare();
    InitPet();
    DrawPocketLimits();
    // A negative saved hunger means a full stomach. The limits must be drawn first, since they set
    // MAX_HUNGRY.
    hungry = savedHunger >= 0 ? savedHunger : static_cast<float>(MAX_HUNGRY);
    growth = savedGrowth;
}

void Fish::FishStatusDown() {
    PocketFish_FishPurchasedData& record = *virtualFishData;
    const FishStatus before = record.GetFishStatus();
    // At a decay of 0.1, one point of mood lasts ten seconds. The tank hears of it only when the
    // loss changes the status that GetFishStatus reports, and a new rate is drawn then.
    record.status = std::max(0.0F, record.status - Time::step() * record.statusChangeAmount);
    if (record.GetFishStatus() == before) return;
    Tank().StatusChange(record.GetFishStatus(), position(), false);
    record.statusChangeAmount = DrawMoodDecay();
}

void Fish::FishStatusUp() {
    if (!virtualFishData) return;
    Tank().StatusChange(virtualFishData->FishStatusUp(), position(), true);
    virtualFishData->statusChangeAmount = DrawMoodDecay();
}

bool Fish::RequestSpecialFeed() const {
    return virtualFishData && IsHungry() && fishName != FishName::Guppy && fishName != FishName::Breeder;
}

bool Fish::Revive(bool petUpgraded) {
    if (!std::exchange(IsDead, false)) return false;
    object().SetParent(Tank()._Fishes);
    ++Tank().activeFishCount;
    // Ends the countdown to removal, and the wandering and dropping that went on through death and
    // would otherwise run twice after the restart below.
    StopRoutines();
    myBody->gravityScale = 0;
    myAni->SetTrigger("Revive");
    SeenFood = false;
    if (isVirtualFish) {
        RestartCoroutine();
    } else {
        OnFirstFrame();
    }
    // Set after OnFirstFrame, which resets the hunger. With a danger limit of 10 the fish comes
    // back at 13, or at 19 with an upgraded pet.
    hungry = static_cast<float>(LIMITED_HUNGRY_DANGER + (petUpgraded ? upgradedRevivalGrace : revivalGrace));
    HideHunger();
    return true;
}

bool Fish::BeEaten() {
    if (IsDead || virtualFishData) return false;
    Tank().AddBlood(position(), true);
    Die();
    object().Destroy();
    return true;
}

void Fish::Explode(bool addSmoke) {
    if (IsDead || virtualFishData) return;
    if (addSmoke) Tank().AddSmoke(position(), true);
    PlaySound(dieClip);
    Die();
}

void Fish::StopRoutines() {
    StopAllRoutines();
    EndPauses();
}

void Fish::EndPauses() {
    // Gives back the speed saved by the pizza pause and empties the store, so a second call
    // changes nothing. With no pause running, speed keeps its value.
    speed = std::exchange(speedBeforePause_, {}).value_or(speed);
    Attacked = false;
}

bool Fish::SetPizza(Ref<Object> pizza) {
    if (wobbelPizza) return false;
    wobbelPizza = pizza;
    // A fish whose speed is 0 is not paused, as the pause would save that 0 as the speed to
    // restore.
    if (speed > 0) Start(SawPizzaAnimation(pizzaPauseSeconds));
    return true;
}

Routine Fish::SawPizzaAnimation(float duration) {
    speedBeforePause_ = std::exchange(speed, 0.0F);
    // The pause also ends early when the pizza is gone.
    while (duration > 0 && wobbelPizza) {
        co_await engine::NextFrame();
        duration -= Time::delta();
    }
    // The pizza may have come to lie against the fish during the pause, and that contact will not
    // begin again.
    if (wobbelPizza) TouchIfOverlapping(*wobbelPizza);
    speed = std::exchange(speedBeforePause_, {}).value_or(speed);
}

void Fish::FindPizza() {
    if (wobbelPizza->Get<Pizza>()->activeGarvothSkill) {
        wobbelPizza = {};
        return;
    }
    canAutoChangeMovement = false;
    // The chase factor goes into the direction, because Movement adds it only for a target.
    Steer(DirectionTo(*wobbelPizza) * chaseFactor);
}

void Fish::BitePizza(Collider& other) {
    // Touching some other pizza has no effect.
    if (wobbelPizza != &other.object()) return;
    wobbelPizza = {};
    SeenFood = false;
    PlaySound(eatClip);
    RandomMovement();
}

void Fish::FindEnemy() {
    canAutoChangeMovement = false;
    const auto aliens = Targets::Aliens();
    if (aliens.empty()) return;
    target = aliens.front();
    if (engine::Distance(position(), target->position()) > biteReach) {
        // Cancels the factors that Movement applies, so the fish closes in at attackSpeed whatever
        // its own speed. At speed 2 the direction gets length 7 / 2 / 2.5 = 1.4, and 1.4 * 2 * 2.5
        // is 7 again.
        Steer(DirectionTo(*target) * (attackSpeed / speed / chaseFactor));
    }
}

void Fish::OnTriggerStay(Collider& other) {
    if (!virtualFishData || Attacked || target != &other.object() || !other.HasTag("Enemies")) return;
    // A refused attack starts no cool-down, so the fish tries again while the contact lasts.
    if (!other.Get<Enemies>()->PetAttack(biteDamage)) return;
    myAni->SetTrigger("Eat");
    PlaySound(attackClip);
    Start(DelayEachAttack(biteInterval));
}

Routine Fish::DelayEachAttack(float time) {
    Attacked = true;
    co_await engine::Seconds(time);
    Attacked = false;
}

}  // namespace Tanko
