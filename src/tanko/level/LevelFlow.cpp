/*
 * Picks the scene in which the current level begins and opens tanks as the player advances.
 * StartCurrentLevel tries the special scenes before the ordinary tank, and everything is judged by
 * the tank, level and mode in GameManager, which must be set beforehand. The hatching mark lives
 * in the platform's settings, so it survives the change of scene between the win and the pet
 * selection.
 */
#include "tanko/level/LevelFlow.h"

#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "platform/Settings.h"
#include "tanko/level/GamePlayHelper.h"

namespace Tanko::LevelFlow {
namespace {

constexpr const char* hatchingKey = "Hatching";
constexpr int petsThatNeedChoosing = 4;

void RaiseTo(int& value, int least) { value = std::max(value, least); }

}  // namespace

bool IsHatching() { return platform::Settings::GetInt(hatchingKey, 0) == 1; }

void SetHatching(bool hatching) { platform::Settings::SetInt(hatchingKey, hatching ? 1 : 0); }

bool IsBonusRound() { return GameManager::currentLevel == GameData::maxLevel; }

// With 3 pets unlocked all of them come along; from 4 on the player chooses.
bool PetsNeedChoosing() { return GameData::playerData->unlockedPets >= petsThatNeedChoosing; }

void LoadTank() {
    const bool isRandom = GameManager::gameplayMode == GamePlayMode::Random;
    GameManager::LoadScene(isRandom ? SceneName::GamePlay_RandomMode : SceneName::GamePlay);
}

void SelectAllPets() {
    // Replaces any earlier selection with an empty list. With 3 pets unlocked the loop adds the
    // values 0, 1 and 2, so PetName has to follow the order in which pets are won.
    auto& pets = GameData::selectedPets.emplace();
    for (int pet = 0; pet < GameData::playerData->unlockedPets; ++pet) pets.push_back(static_cast<PetName>(pet));
}

void LoadTankWithAllPets() {
    SelectAllPets();
    LoadTank();
}

void StartCurrentLevel() {
    SetHatching(false);
    // The order decides: the bonus round goes before the boss, and both before any choice of pets.
    if (IsBonusRound()) {
        GameManager::LoadScene(SceneName::BonusRound);
    } else if (GamePlayHelper::IsBossLevel()) {
        GameManager::LoadScene(SceneName::Gameplay_FinalBoss);
    } else if (PetsNeedChoosing()) {
        GameManager::LoadScene(SceneName::PetSelect);
    } else {
        LoadTankWithAllPets();
    }
}

void UnlockCurrentTank() {
    PlayerData& player = *GameData::playerData;
    const int tank = GameManager::currentTank;
    // Only Adventure gets past the switch; modes without a case unlock nothing.
    switch (GameManager::gameplayMode) {
        case GamePlayMode::Random: return RaiseTo(player.unlockedTank_RandomMode, tank);
        case GamePlayMode::Collect: return RaiseTo(player.unlockedTank_CollectMode, tank);
        case GamePlayMode::Adventure: break;
        default: return;
    }
    RaiseTo(player.unlockedTank, tank);
    if (player.unlockedTank <= GameData::finalBossTank) return;
    // Raising to 1 opens the first tank and leaves a player who is further on in these modes where
    // they are.
    RaiseTo(player.unlockedTank_RandomMode, 1);
    RaiseTo(player.unlockedTank_CollectMode, 1);
}

}  // namespace Tanko::LevelFlow
