// Stores the tank, and leaves it.
#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "tanko/aliens/EnemiesSpawner.h"
#include "tanko/level/Pet_Fish.h"
#include "tanko/level/fish/Fish.h"
#include "tanko/level/items/Food.h"
#include "tanko/level/items/Money.h"
#include "tanko/scenes/pocket/PocketFishTankController.h"

namespace Tanko {
namespace {

/// The children's components of one class, but for those on their way out.
template <class T>
std::vector<Ref<T>> Living(const Object& container) {
    std::vector<Ref<T>> found;
    for (const auto& child : container.childList()) {
        if (const auto component = child->Get<T>(); component && !child->isDoomed()) found.push_back(component);
    }
    return found;
}

/// An empty list is stored as absent.
template <class Entry, class Made>
void Append(std::optional<std::vector<Entry>>& list, Made entry) {
    if (!list) list.emplace();
    list->push_back(std::move(entry));
}

void GetFishData(TankData& tank) {
    // Not only under `_Fishes`: those that shelter in a Hemrick are elsewhere, and switched off.
    for (const auto& fish : engine::Scenes::root().GetAllInChildren<Fish>(true)) {
        if (fish->IsDead || fish->object().isDoomed()) continue;
        if (fish->virtualFishData) {
            fish->virtualFishData->pos = fish->position();
        } else {
            Append(tank.fishes,
                   std::make_shared<PocketFish_FishData>(fish->fishName, fish->hungry, fish->growth, fish->position()));
        }
    }
}

void GetFoodData(const Object& group, bool isKettuFood, TankData& tank) {
    for (const auto& pellet : Living<Food>(group)) {
        if (!pellet->_isEaten()) Append(tank.foods, FoodData{pellet->foodType, pellet->position(), isKettuFood});
    }
}

void GetMoneyData(const Object& group, TankData& tank) {
    for (const auto& item : Living<Money>(group)) {
        if (!item->isCollected) Append(tank.money, item->GetMoneyData());
    }
}

void GetPetData(const Object& group, TankData& tank) {
    for (const auto& pet : Living<Pet_Fish>(group)) {
        if (!pet->kavim) Append(tank.pets, PetData{pet->petName, pet->position()});
    }
}

}  // namespace

void PocketFishTankController::UpdatePocketFishSaveData(bool saveAlien) {
    // Until then the tank is empty, and the save is all there is of its contents.
    if (!isRestored_) return;
    TankData tank;
    GetFishData(tank);
    GetFoodData(*_Foods, false, tank);
    GetFoodData(*_KettuFoods, true, tank);
    GetMoneyData(*_Coins, tank);
    GetMoneyData(*_SpecialMoney, tank);
    GetPetData(*_Pets, tank);
    GetPetData(*_Pets_Garvoth, tank);
    if (saveAlien) {
        tank.aliens = enemiesSpawner->GetAlienData();
        tank.calledAlien = enemiesSpawner->GetCalledAlien();
    }
    GameData::pocketFishData->tankData = std::move(tank);
}

void PocketFishTankController::PayCoinsInFlight() {
    for (const auto& coin : Living<Money>(engine::Scenes::root())) {
        if (!coin->isCollected) continue;
        MoneyChanged(coin->worth());
        engine::Tween::KillAll(coin->object());
        coin->object().Destroy();
    }
}

void PocketFishTankController::Save() {
    PayCoinsInFlight();
    UpdatePocketFishSaveData(true);
    GameData::SavePocketFishData();
}

void PocketFishTankController::OnFocusChanged(bool hasFocus) {
    if (targetScene != SceneName::PocketFish_Main) return;
    if (!hasFocus) return Save();
    if (std::exchange(failedWhileAway_, false)) _ShowHidePanel(internetErrorPanel, true);
}

void PocketFishTankController::ChangeScene(SceneName scene) {
    targetScene = scene;
    _ShowHidePanel(savingDataPanel, true);
    Save();
}

// A save made as the window lost focus, or its retry, has no scene to lead to; its failure waits for the player.
void PocketFishTankController::SavePlayerDataResult(bool isSuccess) {
    const bool isLeaving = targetScene != SceneName::PocketFish_Main;
    failedWhileAway_ = !isLeaving && !isSuccess && !engine::Application::hasFocus();
    if (failedWhileAway_) return;
    _ShowHidePanel(savingDataPanel, false);
    _ShowHidePanel(internetErrorPanel, !isSuccess);
    if (isSuccess && isLeaving) GameManager::LoadScene(targetScene);
}

// While the tank is left, the save that leaves it holds all, and tells for itself.
void PocketFishTankController::ShowLateFailure() {
    if (targetScene != SceneName::PocketFish_Main) return;
    GameManager::lateSaveFailure.Clear();
    _ShowHidePanel(internetErrorPanel, true);
}

void PocketFishTankController::_InternetErrorPanel_TryagainButton() {
    _ShowHidePanel(savingDataPanel, true);
    _ShowHidePanel(internetErrorPanel, false);
    // The tank went on after a save that it was not leaving for.
    if (targetScene == SceneName::PocketFish_Main) return Save();
    GameData::SavePocketFishData();
}

}  // namespace Tanko
