/*
 * Puts fish, pets and short-lived effects into the tank. The fish overloads end in the one that
 * takes a template and a position, which raises activeFishCount; released fish already exist, so
 * ReleaseFish raises that count itself. Pets are placed by kind, and effects remove themselves
 * after a fixed time.
 */
#include <array>

#include "data/tanko/GameManager.h"
#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/fish/FloorFish.h"
#include "tanko/level/shop/ShopItemManager.h"
#include "tanko/pets/Hemrick.h"

namespace Tanko {
namespace {

using engine::Tween;
using GamePlayHelper::PlaySound;

constexpr float dropInSeconds = 1;
constexpr int fishReleasedAtOnce = 51;
constexpr float releasePauseSeconds = 0.5F;
constexpr float smokeSeconds = 1.2F;
constexpr float bloodSeconds = 0.5F;
constexpr float flashFadeSeconds = 0.2F;

/// Where each background has a seat for Quessa.
Vec2 QuessaSeat(int assetValue) {
    static const std::array<Vec2, 4> classic{{{-6.4F, -0.14F}, {-3.5F, 2.25F}, {-4.05F, -0.15F}, {-6.6F, 1.65F}}};
    static const std::array<Vec2, 4> newer{{{-4.5F, 0.65F}, {-5, 1.65F}, {-4, 2.05F}, {4.95F, 0}}};
    const auto& seats = GameManager::changeAsset ? classic : newer;
    // Backgrounds 1 to 3 use the first three seats, so 2 reads index 1. Any other number, such as
    // 0 or 5, falls back to the fourth.
    return assetValue >= 1 && assetValue <= 3 ? seats.at(assetValue - 1) : seats.back();
}

}  // namespace

Object& GamePlayController::AddFish(FishName fishName) { return AddFish(fishPrefabs.at(engine::Index(fishName))); }

// Starts at a random x on the upper edge and sinks for one second. Walkers go down to the floor,
// the rest to mid-height: with edges at -3 and 5, a swimmer stops at 1.
Object& GamePlayController::AddFish(const Template& fish) {
    Object& added = AddFish(fish, {engine::Random::Float(tank_minX, tank_maxX), tank_maxY});
    const bool walks = added.HasTag("Glintmaw") || added.HasTag("Chompette");
    Tween::MoveY(added, walks ? tank_minY : (tank_maxY + tank_minY) / 2, dropInSeconds);
    return added;
}

Object& GamePlayController::AddFish(FishName fishName, Vec2 pos) {
    return AddFish(fishPrefabs.at(engine::Index(fishName)), pos);
}

Object& GamePlayController::AddFish(const Template& fish, Vec2 pos) {
    ++activeFishCount;
    return Instantiate(fish, pos, _Fishes);
}

// Quessa gets the seat that fits the background, three walking pets start on the floor, and the
// others start at a random height.
Object& GamePlayController::AddPet(PetName petName, int assetValue) {
    if (petName == PetName::Quessa) return AddPet(petName, QuessaSeat(assetValue));
    const bool walks = petName == PetName::Borrim || petName == PetName::Tessik || petName == PetName::Pertwick;
    const float x = engine::Random::Float(tank_minX, tank_maxX);
    return AddPet(petName, Vec2{x, walks ? tank_minY : engine::Random::Float(tank_minY, tank_maxY)});
}

Object& GamePlayController::AddPet(PetName petName, Vec2 pos) {
    // Garvoth has a separate parent, so FindPet and FindPets, which search under _Pets, do not
    // reach him.
    return Instantiate(petPrefabs.at(engine::Index(petName)), pos, petName == PetName::Garvoth ? _Pets_Garvoth : _Pets);
}

void GamePlayController::Growth(Sound growthClip, int growthLevel, FishName fishName) {
    PlaySound(growthClip);
    if (shopItemManager) shopItemManager->UpdateFishLevel(fishName, growthLevel);
}

void GamePlayController::StartReleaseFish(std::vector<Ref<Object>> fishList, Ref<Hemrick> hemrick, Vec2 pos,
                                          bool playAnimation, float speed) {
    Start(ReleaseFish(std::move(fishList), hemrick, pos, playAnimation, speed));
}

// The list is held by value because the routine outlives the call that started it. Fish can vanish
// during a pause, so each is checked when its turn comes.
Routine GamePlayController::ReleaseFish(std::vector<Ref<Object>> fishList, Ref<Hemrick> hemrick, Vec2 pos,
                                        bool playAnimation, float speed) {
    int released = 0;
    for (const Ref<Object>& fish : fishList) {
        if (!fish) continue;
        fish->SetPosition(pos);
        fish->SetParent(_Fishes);
        fish->SetActive(true);
        fish->Get<Fish>()->RestartCoroutine();
        if (const auto walker = fish->Get<FloorFish>()) walker->Settle();
        ++activeFishCount;
        // Only fish that still exist count towards a pause. Releasing 120 pauses after the 51st
        // and the 102nd, which spreads the work of waking them over time.
        if (++released % fishReleasedAtOnce == 0) co_await engine::Seconds(releasePauseSeconds);
    }
    // Hemrick may have gone during the pauses, and the fish are released all the same.
    if (hemrick) hemrick->FinishReleaseFish(playAnimation, speed);
}

void GamePlayController::AddSmoke(Vec2 pos, bool playSound) {
    AddEffect(smoke, pos, smokeSeconds, playSound ? explosionClip : Sound());
}

void GamePlayController::AddBlood(Vec2 pos, bool playSound) {
    AddEffect(blood, pos, bloodSeconds, playSound ? chompClip : Sound());
}

void GamePlayController::AddEffect(const Template& effect, Vec2 pos, float duration, Sound soundClip) {
    PlaySound(soundClip);
    Instantiate(effect, pos).DestroyAfter(duration);
}

void GamePlayController::StartFlashEffect(engine::Drawable& sr, float duration) {
    // One flash is the minimum, however short the duration. Each fade to grey lasts 0.2 seconds,
    // and the drawable returns to white after the last one.
    const int flashes = std::max(1, engine::ToInt(duration / (2 * flashFadeSeconds)));
    Tween::Tint(sr, engine::Color::Grey(), flashFadeSeconds).Loops(flashes).OnComplete([&sr] {
        Tween::Tint(sr, engine::Color::White(), flashFadeSeconds);
    });
}

void GamePlayController::ShakeCamera() {
    constexpr float seconds = 0.5F, strength = 0.5F, randomness = 90;
    constexpr int vibrato = 50;
    // The camera's object is what shakes, so nothing in the tank is moved.
    Tween::Shake(engine::Camera::main()->object(), seconds, strength, vibrato, randomness);
}

}  // namespace Tanko
