/*
 * Creates the members of one school and gives them what they share: a start, speeds and a leader
 * to stay near. Init must run first, as it fills the list and the offsets that the steering reads.
 * Followers then ask CheckVelocity for a heading, and a member that leaves empties its slot, after
 * which another can become leader.
 */
#include "gulpa/stage/FishSchoolController.h"

#include "engine/core/Random.h"
#include "gulpa/stage/FishController.h"
#include "gulpa/stage/GameplayController.h"

namespace Gulpa {

using namespace engine;

void FishSchoolController::Init(const std::shared_ptr<FishData>& fishData, const Template& memberPrefab) {
    // On a narrow stage the largest size can have been scaled below the smallest.
    fishNumber = Random::Int(fishData->minNumber, std::max(fishData->minNumber, fishData->maxNumber) + 1);
    // An empty school has no first member to measure below.
    if (fishNumber <= 0) return;

    const float side = Random::Float(fishData->limitX_Min, fishData->limitX_Max);
    // The height limits are fractions of the background: from -5 to 5, a limit of 0.2 gives -3.
    const float lowest = Lerp(Stage().bg_minY, Stage().bg_maxY, fishData->limitY_Min);
    const float highest = Lerp(Stage().bg_minY, Stage().bg_maxY, fishData->limitY_Max);
    startPos = {side, Random::Float(lowest, highest)};
    for (int i = 0; i < fishNumber; ++i) {
        fishList.push_back(Instantiate(memberPrefab, {-endless, -endless}, object()).Get<FishController>());
    }

    constexpr float closeness = 0.3F;
    const Vec2 memberSize = fishList[0]->Get<BoxCollider>()->size * fishList[0]->object().localScale();
    offsetX = memberSize.x * closeness;
    // The box grows taller with the school. Five members of size 2 by 1 give offsets of 0.6 and
    // 1.5.
    offsetY = memberSize.y * closeness * static_cast<float>(std::max(fishNumber, 2));
    for (int i = 0; i < fishNumber; ++i) fishList[i]->Init(fishData, this, i);
}

float FishSchoolController::GetSpeed(float minSpeed, float maxSpeed) {
    // The first caller's range settles the speed; ranges passed later are ignored.
    if (speed < 0) speed = Random::Float(minSpeed, maxSpeed);
    return speed;
}

float FishSchoolController::GetAvoidSpeed(float minSpeed, float maxSpeed) {
    if (avoidSpeed < 0) avoidSpeed = Random::Float(minSpeed, maxSpeed);
    return avoidSpeed;
}

Ref<FishController> FishSchoolController::Leader() {
    // The leader is kept while it exists. Otherwise the first member still present takes over, and
    // the result is empty if there is none.
    for (int i = 0; i < fishNumber && !fishList[mainFishIndex]; ++i) {
        if (fishList[i]) mainFishIndex = i;
    }
    return fishList[mainFishIndex];
}

Vec2 FishSchoolController::CheckVelocity(const Bounds& bounds, Vec2 pos, Vec2 velocity) {
    const auto leader = Leader();
    if (!leader) return velocity;
    const Vec2 reach{offsetX, offsetY};
    const Bounds nearLeader{leader->position() - reach, leader->position() + reach};
    // A follower near the leader and within its bounds keeps its heading; one that fails either
    // test is turned towards the leader, with some random spread.
    if (bounds.Contains(pos) && nearLeader.Contains(pos)) return velocity;
    constexpr float sway = 0.3F, climb = FishController::steepestClimb;
    const Vec2 back =
        Normalized(leader->position() - pos) + Vec2{Random::Float(-sway, sway), Random::Float(-climb, climb)};
    return {Clamp(back.x, -1, 1), Clamp(back.y, -1, 1)};
}

void FishSchoolController::LeftFishSchool(int index) {
    if (index < 0) return;
    ++eatedNumber;
    // The slot is emptied as the fish is handed over, so Leader no longer finds it.
    Stage().AddSingleFishToGroup(std::exchange(fishList.at(index), {}));
}

}  // namespace Gulpa
