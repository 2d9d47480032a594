/*
 * Overwrites both games' player data in place, saves it and restarts the session so that it starts
 * from the new state. A single generator seeded with the variant serves both games, Tanko first,
 * so one variant gives the same save each time, and an extra draw for Tanko would shift Gulpa's.
 */
#include "playtest/FinishedSave.h"

#include <random>

#include "data/gulpa/GameData.h"
#include "data/tanko/GameData.h"
#include "engine/scene/Scenes.h"
#include "platform/Settings.h"

namespace playtest {
namespace {

constexpr int plenty = 200'000;

void FinishTanko(std::mt19937& random) {
    using Tanko::GameData;
    Tanko::PlayerData& save = *GameData::playerData;
    save.shells = plenty;
    save.unlockedPets = GameData::maxUnlockedPet;
    save.unlocked_Kavim = true;
    save.unlocked_BonusPets.fill(true);
    save.maxPetSlot = 4;
    save.unlockPetSlotInstruction = true;
    save.unlockedTank = save.unlockedTank_RandomMode = save.unlockedTank_CollectMode = GameData::maxTank;
    save.currentTank = GameData::maxTank + 1;
    for (bool& upgraded : save.upgradePet) upgraded = random() % 2 == 0;
    GameData::SavePlayerData();
}

void FinishGulpa(std::mt19937& random) {
    using Gulpa::GameData;
    Gulpa::PlayerData& save = *GameData::playerData;
    save.foodBank = plenty;
    *save.newGameMode = {1 + static_cast<int>(random() % GameData::highestLevel), GameData::highestLevel + 1};
    for (int& level : save.abilityLv) level = random() % 2 == 0 ? GameData::maxAbilityLv : 2;
    GameData::SavePlayerData();
}

}  // namespace

void RestartWithFinishedSave(Session& session, unsigned variant) {
    // The menu has to be up before the player data is touched.
    if (!session.RunUntil([] { return engine::Scenes::current().find("MainMenu") != std::string::npos; }))
        session.Fail("no menu opened");
    std::mt19937 random(variant);
    FinishTanko(random);
    FinishGulpa(random);
    // Even variants store 0 and odd ones 1.
    platform::Settings::SetInt("currentGameName", static_cast<int>(variant % 2));
    session.Run(1);
    session.Restart();
}

}  // namespace playtest
