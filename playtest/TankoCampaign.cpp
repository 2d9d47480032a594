/*
 * Plays level after level and finds the way between them by pressing named widgets. PlayTank
 * alternates two phases: Try lets TankoPlayer act until the stage changes, the game is over or
 * time is up, and GoOnUntil repeats Step until the next place is reached. Step looks at the screen
 * afresh and answers what it finds, so no route through the menus is stored. Progress is read from
 * the game's own data, chiefly the current tank and level. A retry is remembered in isRetry_,
 * which Try sets, ChoosePets reads and PlayTank clears after a win.
 */
#include "playtest/TankoCampaign.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Scenes.h"
#include "platform/files/Files.h"
#include "playtest/Sight.h"
#include "playtest/TankoAim.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/scenes/bonus/BonusRoundController.h"
#include "tanko/scenes/bonus/Shell.h"
#include "tanko/scenes/petselect/BtnSelectPetController.h"
#include "tanko/scenes/petselect/PetSelectController.h"
#include "tanko/scenes/petselect/UnlockPetSlotPanel_Original.h"

namespace playtest {
namespace {

using namespace Tanko;
using engine::Scenes::FindAll;
using engine::Scenes::FindFirst;

constexpr float pace = 0.5F;                ///< Seconds between two presses on a menu.
constexpr float longestLevelSeconds = 900;  ///< Then it gives the try up.
constexpr float longestInterludeSeconds = 300;

/// The buttons that only lead on, whenever one of them is within reach.
constexpr const char* onwardButtons[] = {
    "Later",
    "_ClosePanel",
    "_BorrimButton_Click",
    "_UpgradeButton_Click",
    "_UpgradeBorrim",
    "_ShowUpgradePetHatching",
    "ClosePanel",
    "btnCloseHatchingPanel_Click",
    "_ShowHideWatchAdsPanel(true)",
    "_ContinueButton",
};

/// Collectors save taps, and fighters shorten the battles. The best come first.
constexpr PetName favourites[] = {PetName::Ornak, PetName::Davlo, PetName::Quessa, PetName::Borrim, PetName::Tessik};

bool IsIn(SceneName scene) { return engine::Scenes::current().find(engine::NameOf(scene)) != std::string::npos; }

std::string Stage() { return fmt::format("{}-{}", GameManager::currentTank, GameManager::currentLevel); }

float SecondsBetween(long from, long to) { return static_cast<float>(to - from) * Time::realDelta(); }

/// Every pet gets its turn: the newest one while eggs still hatch, and then one after the other.
PetName GuestPet() {
    // On tank 1, level 4, three levels came before. With three pets unlocked, 2 % 3 picks index 2,
    // the newest; if no more hatch, level 5 picks 3 % 3 = 0 and the round begins again. The two
    // calls of max cover the very first level, where the index would be -1, and a save without
    // pets, where the division would be by zero.
    const int levelsBefore = (GameManager::currentTank - 1) * (GameData::maxLevel - 1) + GameManager::currentLevel - 1;
    return static_cast<PetName>(std::max(0, levelsBefore - 1) % std::max(GameData::playerData->unlockedPets, 1));
}

}  // namespace

app::Options TankoCampaign::WithTankoFirst(app::Options options, const TemporaryFolder& folder) {
    // One entry of the app's own configuration is changed and the rest is kept. The options then
    // point to the copy in `folder`, which has to exist for as long as they are used.
    auto config = nlohmann::json::parse(platform::Files::ReadPath(options.contentFolder + "/cloud/ConfigGame.json"));
    config["GameOrder"] = GameConfig::tankoFirst;
    options.configFile = folder.Write("ConfigGame.json", config.dump());
    return options;
}

bool TankoCampaign::PlayTank() {
    EnterLevel();
    // The tank is noted once, at the start, so the loop ends when the game moves on to another
    // tank, or when the last wait ended on the menu and not in a level.
    for (const int tank = GameManager::currentTank; TankoPlayer::IsInLevel() && GameManager::currentTank == tank;) {
        if (!PlayLevel(Stage(), [this](int number) { return Try(number); })) return false;
        isRetry_ = false;
        // Waits until the controller of the level just won is gone. Without this, the next wait
        // could take the finished level for the new one and end at once.
        GoOnUntil([won = GamePlayController::Instance] { return !won; });
        GoOnUntil([] { return TankoPlayer::IsInLevel() || IsIn(SceneName::MainMenu); });
    }
    return true;
}

void TankoCampaign::EnterLevel() { GoOnUntil(TankoPlayer::IsInLevel); }

Attempt TankoCampaign::Try(int number) {
    // The first try finds the level already running. A later one has to get back in: by the button
    // of the game-over panel after a loss, or through the pause menu and the main menu when the
    // time ran out.
    if (number > 1) {
        isRetry_ = true;
        if (Tank().gameOverPanel->active()) {
            Press("_TryAgainButton");
        } else {
            for (const char* button : {"_ShowHidePausePanel(true)", "_ShowHideWarningPanel(true)", "_ReturnMainMenu"})
                Press(button);
        }
        EnterLevel();
    }
    // Read after the level has been entered. A win shows as a change of stage, so a loss and a
    // timeout both leave it the same and return false.
    const std::string stage = Stage();
    const long start = session_.frame();
    const auto seconds = [&] { return SecondsBetween(start, session_.frame()); };
    while (Stage() == stage && !Tank().gameOverPanel->active() && seconds() < longestLevelSeconds)
        TankoPlayer::Act(session_);
    return {Stage() != stage, seconds()};
}

// The limit covers the whole way and not a single step. Step lets frames pass in whichever branch
// it takes, so a loop that gets nowhere does reach the limit. If it has already arrived, nothing
// is pressed.
void TankoCampaign::GoOnUntil(const std::function<bool()>& arrived) {
    for (const long start = session_.frame(); !arrived(); Step()) {
        if (SecondsBetween(start, session_.frame()) > longestInterludeSeconds)
            session_.Fail(fmt::format("nothing leads on from here; there is: {}", fmt::join(VisibleTexts(), " | ")));
    }
}

void TankoCampaign::Step() {
    // These come before the screen's own buttons. One press ends the step, as it may change what
    // is within reach.
    for (const char* button : onwardButtons) {
        if (session_.CanPress(button)) return Press(button);
    }
    if (IsIn(SceneName::BonusRound)) return TapShell();
    if (session_.CanPress("btnContinue_Click")) {
        // A purchase ends the step, and the next one comes back here; pets are chosen once there
        // is nothing left to buy.
        if (!SpendShells()) ChoosePets();
    } else if (session_.CanPress("_VirtualModeButton")) {
        StartFromMenu();
    } else {
        session_.Run(pace);
    }
}

void TankoCampaign::StartFromMenu() {
    Press(mode_ == GamePlayMode::Adventure ? "_ShowHideSelectAdventureTankPanel(true)"
          : mode_ == GamePlayMode::Random  ? "_ShowHideSelectRandomTankPanel(true)"
                                           : "_ShowHideSelectCollectModeTankPanel(true)");
    Press("_PlayButton");
}

// Aims first and taps after the reaction time, so the point lies where the shell will have fallen
// to by then. Time passes even without a target, which keeps the caller's clock going.
void TankoCampaign::TapShell() {
    const engine::Bounds tank = FindFirst<BonusRoundController>()->object().rect()->worldBounds();
    Tap aim;
    int best = 0;
    for (const auto& shell : FindAll<Shell>()) {
        const Vec2 point = shell->position() - Vec2(0, shell->speed * TankoPlayer::reactionSeconds);
        // A shell must beat the best score so far, so of two equal ones the first stays, and one
        // without a positive score is left alone.
        if (shell->score <= best || !shell->Get<Collider>()->running() || !tank.Contains(point) || !PastWidgets(point))
            continue;
        best = shell->score;
        aim = point;
    }
    session_.Run(TankoPlayer::reactionSeconds);
    if (aim) session_.TapWorld(*aim);
}

bool TankoCampaign::SpendShells() {
    const PlayerData& save = *GameData::playerData;
    const PetSelectController& screen = PetSelectController::InScene();
    // A default PlayerData holds the starting number of slots, so equality means that no slot has
    // been bought. The slot has priority: while it is too dear, nothing goes to upgrades either.
    if (save.maxPetSlot == PlayerData().maxPetSlot) {
        const auto offer = screen.object().GetAllInChildren<UnlockPetSlotPanel_Original>(true).at(0);
        if (save.shells < offer->petSlotPrice.front()) return false;
        Press("Slot4");
        Press("PurchaseProduct");
        return true;
    }
    // Upgrades come in a fixed order.
    const auto upgraded = std::ranges::count(save.upgradePet, true);
    if (!save.unlocked_Kavim || upgraded >= save.unlockedPets) return false;
    auto& next = screen.PetNameToButton(static_cast<PetName>(upgraded));
    if (save.shells < next.cost) return false;
    for (const std::string_view button : {engine::NameOf(next.petName), {"UpgradeButton_Click"}, {"StartUpgradePet"}})
        Press(button);
    return true;
}

void TankoCampaign::ChoosePets() {
    const PetSelectController& screen = PetSelectController::InScene();
    while (!screen.selectedPet.empty()) Press(engine::NameOf(screen.selectedPet.front()->petName));
    std::vector<PetName> wishes(std::begin(favourites), std::end(favourites));
    // The guest goes to the front, or the favourites could fill the slots before its turn. A retry
    // leaves it out and relies on the favourites.
    if (!isRetry_) wishes.insert(wishes.begin(), GuestPet());
    for (const PetName pet : wishes) {
        // The guest may also be a favourite; a second press on it could undo the choice. Both
        // values are read from the screen again for each pet, so they take in the presses before.
        const bool fits = std::ssize(screen.selectedPet) < screen.maxNumber && !screen.PetNameToButton(pet).isSelected;
        if (fits && engine::Index(pet) < GameData::playerData->unlockedPets) Press(engine::NameOf(pet));
    }
    Press("btnContinue_Click");
}

void TankoCampaign::Press(std::string_view widget) {
    session_.Press(widget);
    session_.Run(pace);
}

}  // namespace playtest
