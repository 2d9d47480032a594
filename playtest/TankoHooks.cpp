/*
 * Plugs the Tanko game into the play tests: AddTankoHooks registers an autoplayer, three
 * campaigns, a level check, and the set-ups and panel states of the scene tour. The set-ups match
 * a scene by its name and change global game state, so a scene that they do not match keeps what
 * was there before. A tour state pairs a scene test with a panel name and the function that brings
 * the panel up. Campaigns and the bonus round are played through TankoCampaign, the autoplayer
 * through TankoPlayer.
 */
#include <fmt/format.h>

#include "data/Xml.h"
#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/scene/Scenes.h"
#include "playtest/Hooks.h"
#include "playtest/Sight.h"
#include "playtest/TankoCampaign.h"
#include "playtest/TankoLevelFlaws.h"
#include "playtest/TankoPlayer.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/LevelFlow.h"
#include "tanko/scenes/bonus/BonusRoundController.h"
#include "tanko/scenes/petselect/BtnSelectPetController.h"
#include "tanko/scenes/petselect/PetSelectController.h"
#include "tanko/scenes/pocket/PocketFishFishCollectionController.h"
#include "tanko/scenes/pocket/StoreButtons.h"

namespace playtest {
namespace {

using namespace Tanko;

/// Less than four bonus rounds bring in, and enough for the upgrade that the pet selection then asks for.
constexpr int shellsAtFifthTank = 2000;

// Returns false without running a frame when no tank level is open. Otherwise it plays for the
// given time and returns true, even if the level ends on the way: Act then just lets time pass.
bool Autoplay(Session& session, float seconds) {
    if (!TankoPlayer::IsInLevel()) return false;
    // The time is turned into a frame count: at a real delta of 1/60, 2 seconds are 120 frames.
    // The end is tested between calls to Act, each of which runs at least its reaction time, so
    // play can overrun by part of one call.
    const long end = session.frame() + std::lround(seconds / Time::realDelta());
    while (session.frame() < end) TankoPlayer::Act(session);
    return true;
}

/// Leaves the save of a player who has just beaten the final boss, which opens the other two modes.
void SkipToFifthTank(Session& session) {
    // The menu must be up before the save is changed, and the save written before Restart, so that
    // the session starts again from the new progress.
    session.WaitForScene("Tanko_MainMenu_Original");
    PlayerData& save = *GameData::playerData;
    save.currentTank = save.unlockedTank = GameData::finalBossTank + 1;
    save.unlockedPets = GameData::maxUnlockedPet;
    save.unlocked_Kavim = true;
    save.shells = shellsAtFifthTank;
    GameData::SavePlayerData();
    session.Restart();
}

// Returns false at the first tank for which PlayTank does. Random and Collect first need the save
// of SkipToFifthTank; Adventure starts without it.
bool PlayCampaign(GamePlayMode mode, app::Options options) {
    // Declared before the session, so the folder is destroyed after it and outlives all that the
    // session writes there. The options are a copy, so the new path does not reach the caller.
    const TemporaryFolder data;
    options.dataFolder = data.path();
    Session session(TankoCampaign::WithTankoFirst(options, data));
    if (mode != GamePlayMode::Adventure) SkipToFifthTank(session);
    TankoCampaign campaign(session, mode);
    for (int tank = 1; tank <= GameData::maxTank; ++tank) {
        if (!campaign.PlayTank()) return false;
    }
    if (TankoPlayer::IsInLevel()) session.Fail("the last tank did not lead back to the menu");
    return true;
}

/// A scene that has a classic twin belongs to the newer art set, which also has its own names and backgrounds.
void ChooseArtSetForTour(Session&, const std::string& scene) {
    const std::string twin = "scenes/" + scene + std::string(GameManager::classicSuffix);
    // changeAsset becomes false for a scene with a twin and true for one without. A scene outside
    // Tanko leaves the flag as it was.
    if (scene.starts_with("Tanko_")) GameManager::changeAsset = !Template::Exists(twin);
}

/// A tank scene needs a level to play, and some pets.
void ChooseLevelForTour(Session&, const std::string& scene) {
    // The comparison is case-sensitive: the boss scene is spelt Gameplay with a small p and so
    // fails the Tanko_GamePlay test below, which is why it has a test of its own.
    const bool isBoss = scene.starts_with("Tanko_Gameplay_FinalBoss");
    if (!isBoss && !scene.starts_with("Tanko_GamePlay")) return;
    const bool isRandom = scene.find("RandomMode") != std::string::npos;
    GameData::ChangeGameplayMode(isRandom ? GamePlayMode::Random : GamePlayMode::Adventure);
    GameData::ChangeCurrentTankLevel(isBoss ? GameData::finalBossTank : 2, isBoss ? GameData::finalBossLevel : 5);
    if (!isBoss) GameData::selectedPets = std::vector{PetName::Borrim, PetName::Quessa, PetName::Kavim};
}

/// The bonus round needs a tank, and the pet selection some pets.
void GiveProgressForTour(Session&, const std::string& scene) {
    if (!scene.starts_with("Tanko_BonusRound") && !scene.starts_with("Tanko_PetSelect")) return;
    GameData::ChangeGameplayMode(GamePlayMode::Adventure);
    GameData::ChangeCurrentTankLevel(3, GameData::maxLevel);
    GameData::playerData->unlockedPets = 15;
    GameData::playerData->unlockPetSlotInstruction = true;
}

void CheckLevel(Problems& problems, GamePlayMode mode, int tank, int number) {
    const std::string name = LevelData::ResourcePath(mode, tank, number);
    problems.Check(name, [&] {
        const LevelData level = LevelData::Parse(XmlElement::LoadText(name), mode, name);
        for (const std::string& flaw : FlawsOf(level, mode)) problems.Add(fmt::format("{}: {}", name, flaw));
    });
}

/// Every level of the three modes must be there, and be one that can be won.
void CheckLevels(Problems& problems) {
    for (const GamePlayMode mode : {GamePlayMode::Adventure, GamePlayMode::Random, GamePlayMode::Collect}) {
        for (int tank = 1; tank <= GameData::maxTank; ++tank) {
            // Stops one short of maxLevel, the number that GiveProgressForTour sets for the bonus
            // round and the pet selection, so no level is looked up there.
            for (int number = 1; number < GameData::maxLevel; ++number) CheckLevel(problems, mode, tank, number);
        }
    }
    CheckLevel(problems, GamePlayMode::Adventure, GameData::finalBossTank, GameData::finalBossLevel);
}

/// The pocket scenes are shown with a fish of every kind.
void StockPocketTankForTour(Session&, const std::string& scene) {
    if (!scene.starts_with("Tanko_PocketFish")) return;
    GameData::ChangeGameplayMode(GamePlayMode::Virtual);
    GameData::pocketFishData->fishPurchased.clear();
    for (const FishName kind : engine::ValuesOf<FishName>()) {
        const PocketFish_StoreItemInfo offer(kind, 1, engine::Index(kind) % 3, 1000, platform::Clock::Now());
        GameData::pocketFishData->fishPurchased.push_back(
            std::make_shared<PocketFish_FishPurchasedData>(std::string(engine::NameOf(kind)), 60, offer, -1));
    }
}

/// An area to spare, so that one can be sold.
void OwnTwoAreasForTour(Session&, const std::string& scene) {
    if (!scene.starts_with("Tanko_PocketFish_AreaSetup")) return;
    PocketFishData& pocket = *GameData::pocketFishData;
    pocket.backgroundState.at(1) = true;
    // Counted from the flags, so the two fields agree: with only area 0 owned before, the count
    // becomes 2.
    pocket.backgroundPurchased = static_cast<int>(std::ranges::count(pocket.backgroundState, true));
}

bool IsBonusRound(const std::string& scene) { return scene.starts_with("Tanko_BonusRound"); }
bool IsFishCollection(const std::string& scene) { return scene.starts_with("Tanko_PocketFish_FishCollection"); }
bool IsAreaSetup(const std::string& scene) { return scene.starts_with("Tanko_PocketFish_AreaSetup"); }

/// A round played through, and its result with every line in, as it starts to count them up.
void PlayBonusRound(Session& session) {
    constexpr float linesSeconds = 3.2F;
    const Ref<BonusRoundController> round = engine::Scenes::FindFirst<BonusRoundController>();
    TankoCampaign player(session, GamePlayMode::Adventure);
    // Shells are tapped until the result panel shows. The time limit is counted in frames times
    // the real delta, so it follows the frames run, not the wall clock.
    for (const long start = session.frame(); !round->resultPanel->active(); player.TapShell()) {
        if (static_cast<float>(session.frame() - start) * Time::realDelta() > Session::patience * 3)
            session.Fail("the round did not end");
    }
    session.Run(linesSeconds);
}

void OfferFirstFish(Session& session) {
    for (const auto& button : engine::Scenes::FindAll<BtnSelectFish>()) {
        // A button without fishInfo has nothing to sell. The first filled one is pressed to select
        // its fish before the sell panel is asked for.
        if (!button->fishInfo) continue;
        session.Press(button->object());
        return session.Press("_ShowPanel(SellFishPanel)");
    }
    session.Fail("no fish to sell");
}

void OfferArea(Session& session) { session.Press("_ShowSellBackgroundPanel"); }

bool IsFishStore(const std::string& scene) { return scene.starts_with("Tanko_PocketFish_FishStore"); }

/// With no coins, as the tour starts, a fish is too dear.
void ReachForFish(Session& session) {
    for (const auto& offer : engine::Scenes::FindAll<PocketFishStoreButton>()) {
        if (IsInReach(offer->object())) return session.Press(offer->object());
    }
    session.Fail("no fish on offer");
}

void OfferFood(Session& session) { session.Press("_ConfirmUpgradeFood"); }

bool IsPetSelection(const std::string& scene) { return scene.starts_with("Tanko_PetSelect"); }

void HatchNextPet() { LevelFlow::SetHatching(true); }

void Hatch(Session& session) {
    constexpr float hatchingSeconds = 4;
    session.Run(hatchingSeconds);
}

// Found by its place after Borrim in the enum, so the order of PetName decides which pet this is.
constexpr auto secondPet = static_cast<PetName>(engine::Index(PetName::Borrim) + 1);

/// Pets that can be upgraded, past the lesson on the first, and shells enough.
void OpenUpgrades() {
    constexpr int shells = 5000;
    PlayerData& save = *GameData::playerData;
    save.unlocked_Kavim = true;
    // Only Borrim is marked as upgraded here. The second pet is then next in line, while the third
    // still waits on it, which AskToUpgradeOutOfTurn relies on.
    save.upgradePet.at(engine::Index(PetName::Borrim)) = true;
    save.shells = shells;
}

void PressPet(Session& session, PetName pet) {
    const Ref<Object> button = PetSelectController::InScene().PetNameToButton(pet).object();
    // The button may not be tappable at once, so the game runs until it is. If that does not
    // happen, the failure names the pet and what is in the way.
    if (!session.RunUntil([&] { return IsInReach(button); }))
        session.Fail(fmt::format("the button of {} {}", engine::NameOf(pet), ObstacleTo(*button)));
    session.Press(*button);
}

void OfferUpgrade(Session& session) {
    PressPet(session, secondPet);
    session.Press("UpgradeButton_Click");
}

void Upgrade(Session& session) {
    constexpr float upgradeSeconds = 3;
    OfferUpgrade(session);
    session.Press("StartUpgradePet");
    session.Run(upgradeSeconds);
}

void OfferBonusPet(Session& session) { PressPet(session, PetName::Sollen); }

/// The third pet, whose upgrade waits on the second's.
void AskToUpgradeOutOfTurn(Session& session) {
    PressPet(session, static_cast<PetName>(engine::Index(secondPet) + 1));
    session.Press("UpgradeButton_Click");
}

/// The first locked slot, with the pets that the scene starts with.
void OfferPetSlot(Session& session) { session.Press("ShowUnlockPetSlotPanel"); }

}  // namespace

void AddTankoHooks(Hooks& hooks) {
    hooks.players.emplace_back(Autoplay);
    // bind_front fixes the mode, so that each stored campaign takes only the options.
    hooks.campaigns["adventure"] = std::bind_front(PlayCampaign, GamePlayMode::Adventure);
    hooks.campaigns["random"] = std::bind_front(PlayCampaign, GamePlayMode::Random);
    hooks.campaigns["collect"] = std::bind_front(PlayCampaign, GamePlayMode::Collect);
    hooks.contentChecks.emplace_back(CheckLevels);
    hooks.tourSetUps.emplace_back(ChooseArtSetForTour);
    hooks.tourSetUps.emplace_back(ChooseLevelForTour);
    hooks.tourSetUps.emplace_back(GiveProgressForTour);
    hooks.tourSetUps.emplace_back(StockPocketTankForTour);
    hooks.tourSetUps.emplace_back(OwnTwoAreasForTour);
    // Each row gives the scene test, the panel, the function that brings it up and, where needed,
    // a preparation that takes no session. One scene test may serve several rows: the fish store
    // has two and the pet selection six.
    hooks.tourStates.push_back({IsBonusRound, "ResultPanel", PlayBonusRound});
    hooks.tourStates.push_back({IsFishCollection, "SellFishPanel", OfferFirstFish});
    hooks.tourStates.push_back({IsAreaSetup, "SellBackgroundPanel", OfferArea});
    hooks.tourStates.push_back({IsFishStore, "NotEnoughMoneyPanel", ReachForFish});
    hooks.tourStates.push_back({IsFishStore, "ConfirmUpgradeFoodPanel", OfferFood});
    hooks.tourStates.push_back({IsPetSelection, "HatchingPanel", Hatch, HatchNextPet});
    hooks.tourStates.push_back({IsPetSelection, "UpgradePanel", OfferUpgrade, OpenUpgrades});
    hooks.tourStates.push_back({IsPetSelection, "UpgradeSuccessfulPanel", Upgrade, OpenUpgrades});
    hooks.tourStates.push_back({IsPetSelection, "BuyBonusPetPanel", OfferBonusPet, OpenUpgrades});
    hooks.tourStates.push_back({IsPetSelection, "UpgradeNoticePanel", AskToUpgradeOutOfTurn, OpenUpgrades});
    hooks.tourStates.push_back({IsPetSelection, "UnlockPetSlotPanel", OfferPetSlot});
}

}  // namespace playtest
