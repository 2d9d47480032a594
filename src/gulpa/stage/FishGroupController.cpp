/*
 * Runs one spawner that tops up the fish of a single rule until the rule's cap is reached. A
 * StartCreate method stores the rule and the prefab, then starts a routine that tries to create,
 * waits and tries again. The children of the object are the live count, so a fish or school that
 * goes frees a place for a later attempt. Pausing and stopping only close the canCreateFish gate
 * that both creation methods test; the routine itself goes on ticking.
 */
#include "gulpa/stage/FishGroupController.h"

#include "data/gulpa/GameManager.h"
#include "data/testing/TestingController.h"
#include "engine/core/Random.h"
#include "gulpa/creatures/JellyFishController.h"
#include "gulpa/stage/FishController.h"
#include "gulpa/stage/FishSchoolController.h"
#include "gulpa/stage/GameplayController.h"
#include "gulpa/stage/PrefabManager.h"

namespace Gulpa {

using namespace engine;

namespace {

// Seconds between alert or boss fish whose rule leaves them open.
constexpr float shortestAlertWait = 8;
constexpr float longestAlertWait = 14;
constexpr float longestSpecialStageWait = 10;

// Zero or a negative value means that the rule leaves the wait open.
float OrDefault(float seconds, float fallback) { return seconds > 0 ? seconds : fallback; }

// Testing data replaces the built-in range only if it holds both ends; with one value or none the
// wait is drawn from 3 to 5 seconds.
float NextJellyFishWait() {
    if (const auto testing = TestingController::instance) {
        const Parameters& range = testing->testingData->GetJellyFishParameter();
        if (range.size() >= 2) return Random::Float(range[0], range[1]);
    }
    return Random::Float(FishGroupController::shortestJellyFishWait, FishGroupController::longestJellyFishWait);
}

}  // namespace

void FishGroupController::StartCreateFish(const std::shared_ptr<FishData>& rule, float interval) {
    constexpr int jellyFishChallenge = 36;
    const bool jellyFish = rule->fishName == FishName::JellyFish;
    const bool challenge = Stage().stageMode == StageMode::BossStage && GameManager::currentLevel == jellyFishChallenge;
    fishData = rule;
    // For jellyfish this value lasts only until the first one is made, because CreateNewFish then
    // draws a fresh wait.
    newFishDuration = jellyFish && challenge ? shortestJellyFishWait : interval;
    // Jellyfish and alert fish come singly even when their rule has a school limit. The flag also
    // decides which prefab is fetched and which creation method the routine calls, so it is set
    // before both.
    makesSchools_ = rule->maxSchoolNumber > 0 && !jellyFish && rule->swimType != SwimType::Alert;
    fishPrefab =
        makesSchools_ ? Prefabs().GetFishSchoolPrefab(rule->fishName) : Prefabs().GetFishPrefab(rule->fishName);
    Start(CreateSteadily());
}

void FishGroupController::StartCreateAlertFish(const std::shared_ptr<AlertFishData>& rule, StageMode stageMode) {
    fishData = rule;
    fishPrefab = Prefabs().GetFishPrefab(rule->fishName);
    // With both waits open, a normal stage draws from 8 to 14 seconds and other stages from 8 to
    // 10.
    const float longest = stageMode == StageMode::NormalStage ? longestAlertWait : longestSpecialStageWait;
    Start(CreateAtRandom(OrDefault(rule->appearDuration_Min, shortestAlertWait),
                         OrDefault(rule->appearDuration_Max, longest)));
}

void FishGroupController::StartCreateBossFish(const std::shared_ptr<BossFishData>& rule) {
    fishData = rule;
    fishPrefab = Prefabs().GetBossFishPrefab(rule->fishName);
    Start(CreateAtRandom(OrDefault(rule->appearDuration_Min, shortestAlertWait),
                         OrDefault(rule->appearDuration_Max, longestSpecialStageWait)));
}

Routine FishGroupController::CreateSteadily() {
    while (true) {
        if (makesSchools_) {
            CreateNewFishSchool();
        } else {
            CreateNewFish();
        }
        // Read again on every pass, so a wait changed by CreateNewFish takes effect at once.
        co_await Seconds(newFishDuration);
    }
}

Routine FishGroupController::CreateAtRandom(float shortestWait, float longestWait) {
    while (true) {
        CreateNewFish();
        co_await Seconds(Random::Float(shortestWait, longestWait));
    }
}

void FishGroupController::CreateNewFish() {
    // Fish adopted through AddSingleFishToGroup are children too and use up the cap: with
    // maxNumber 5, four fish made here and one adopted block the next.
    if (!canCreateFish || object().childCount() >= fishData->maxNumber) return;
    const Object& creature = Instantiate(fishPrefab, {endless, endless}, object());
    if (const auto jellyFish = creature.Get<JellyFishController>()) {
        jellyFish->Init(fishData->fishColor);
        newFishDuration = NextJellyFishWait();
    } else {
        // Index -1 with no school marks a lone fish; FishSchoolController::LeftFishSchool ignores
        // such an index.
        creature.Get<FishController>()->Init(fishData, {}, -1);
    }
}

void FishGroupController::CreateNewFishSchool() {
    if (!canCreateFish) return;
    for (const auto& school : object().children()) {
        // A school without members is still a child and would hold a place under maxSchoolNumber,
        // so it goes before the count is taken.
        if (school->Get<FishSchoolController>()->GetRemainNumber() == 0) school->Destroy();
    }
    if (object().childCount() >= fishData->maxSchoolNumber) return;
    Instantiate(Prefabs().GetFishSchoolGroupPrefab(), object()).Get<FishSchoolController>()->Init(fishData, fishPrefab);
}

bool FishGroupController::Spawns(const FishData& rule) const {
    return fishData->fishName == rule.fishName && fishData->fishColor == rule.fishColor;
}

void FishGroupController::Pause(const FishData& requirementFishData) {
    if (Spawns(requirementFishData)) Pause();
}

void FishGroupController::Stop() {
    canCreateFish = false;
    isStopped = true;
}

void FishGroupController::Stop(const FishData& requirementFishData) {
    if (Spawns(requirementFishData)) Stop();
}

void FishGroupController::ChangeFishSpeed(float fishSpeed) {
    for (const auto& fish : object().GetAllInChildren<FishController>()) fish->ChangeSpeed(fishSpeed, fishSpeed);
    for (const auto& jelly : object().GetAllInChildren<JellyFishController>()) jelly->ChangeSpeed(fishSpeed, fishSpeed);
}

void FishGroupController::StunAllFish(float stunDuration) {
    for (const auto& fish : object().GetAllInChildren<FishController>()) fish->BeStunned(stunDuration);
    for (const auto& jelly : object().GetAllInChildren<JellyFishController>()) jelly->BeStunned(stunDuration);
}

void FishGroupController::EmptyFishes(Ref<Object> currentCamera) {
    // Closing the spawner first keeps it from replacing the fish that are about to leave.
    Stop();
    for (const auto& fish : object().GetAllInChildren<FishController>()) fish->LeftScreen(currentCamera);
    for (const auto& jelly : object().GetAllInChildren<JellyFishController>()) jelly->LeftScreen();
}

bool FishGroupController::AddSingleFishToGroup(FishController& fish) {
    // Stricter than Spawns, since the swim type must match as well. A spawner of schools refuses
    // because its children are read as schools.
    if (makesSchools_ || !fish.IsSameFish(fishData->fishName, fishData->fishColor, fishData->swimType)) return false;
    fish.object().SetParent(object());
    return true;
}

}  // namespace Gulpa
