/*
 * Fills a page with buttons that each open a panel for one set of game parameters, and with
 * commands for testing a level, reading the log and resetting. A panel shows the game's original
 * values overlaid with those stored in the testing data. OpenPanel, SetupPanel and the save
 * handlers work together through `currentPanel` and `arrays_`, so just one parameter panel can be
 * in use at a time: opening one closes the last and forgets its fields. Labels are matched to
 * values by position alone.
 */
#include "tools/gulpa/ModifyParameterController.h"

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "engine/content/Schema.h"
#include "engine/scene/Rect.h"
#include "gulpa/stage/FishController.h"
#include "gulpa/stage/PrefabManager.h"
#include "gulpa/stage/Services.h"
#include "platform/Settings.h"
#include "shell/GameMergeManager.h"

namespace Gulpa {

using engine::Object;
using Tools::AddButton;
using Tools::Form;
using Tools::Labels;
namespace Setting = Testing::Setting;

namespace {

constexpr int buttonsPerRow = 6;
// These kinds get their button under "Predators" instead of "Fish"; they are still offered as
// schools too.
constexpr std::array predators{FishName::Barracuda, FishName::Shark, FishName::Orca};

template <class Enum>
std::string TextOf(Enum value) {
    return std::string(engine::NameOf(value));
}

/// Appends the rows that only this kind has; other kinds have `usual` there.
Labels WithOwnRows(Labels labels, FishName fish, Labels usual) {
    // The puffer and poison fish lose the usual rows and get their own in the same place. After
    // the eleven shared labels of a fish panel, index 11 is thus the calm time for a puffer fish,
    // but the chase time for most others.
    if (fish == FishName::PufferFish) usual = {"Seconds calm (min, max)", "Seconds puffed (min, max)"};
    if (fish == FishName::PoisonFish) usual = {"Seconds of poison"};
    labels.insert(labels.end(), usual.begin(), usual.end());
    return labels;
}

Labels AbilityLabels(AbilityName ability) {
    // Every ability starts with these two rows, and the switch adds what follows: two rows for
    // Suck and Speed, one for the rest.
    Labels labels{"Duration", "Cooldown"};
    switch (ability) {
        case AbilityName::Suck: labels.insert(labels.end(), {"Pull, by level difference", "Area"}); break;
        case AbilityName::Flash: labels.emplace_back("Area"); break;
        case AbilityName::Speed: labels.insert(labels.end(), {"Own speed factor", "Others' speed factor"}); break;
        default: labels.emplace_back("Speed");
    }
    return labels;
}

Labels SettingLabels() {
    // The order has to follow the indices in Setting. The ability levels start at position 3,
    // after these labels, in the order of the enum.
    Labels labels{"Unlocked level", "Show detectors (0, 1)", "Ads (0, 1)"};
    for (const auto ability : engine::ValuesOf<AbilityName>()) {
        labels.push_back(GameData::GetAbilityDisplayName(ability) + " level");
    }
    labels.insert(labels.end(), {"Food bank", "Temporary art (-1, 0, 1)"});
    return labels;
}

}  // namespace

void ModifyParameterController::Describe(engine::Schema<ModifyParameterController>& schema) {
    schema.Extends<UIController>();
    ENGINE_FIELDS(schema, page, logViewer);
}

void ModifyParameterController::OnFirstFrame() {
    GameManager::audioManager->PlayBackgroundMusic({});
    // Comes before the check below, so that the page can be left even when there is nothing to
    // edit.
    AddButton(*page->buttons, "Back", [this] { _Back(); });
    if (!TestingController::instance) return;
    // The controller keeps ownership. The panels use this pointer without a check, which holds
    // because their buttons are made only after this point.
    testingData = TestingController::instance->testingData.get();
    AddCommands();

    Object& general = page->AddGrid(buttonsPerRow);
    AddButton(general, "Settings", [this] { _ShowGameplaySettingPanel(); });
    // Levels count from 1, as in GetBombPrefab: three mine prefabs give "Mine 1" to "Mine 3".
    for (int level = 1; level <= std::ssize(Prefabs().bombs); ++level) {
        AddButton(general, "Mine " + std::to_string(level), [this, level] { _ShowBombPanel(level); });
    }
    for (const auto bubble : engine::ValuesOf<BubbleName>()) {
        AddButton(general, TextOf(bubble), [this, bubble] { _ShowBubblePanel(bubble); });
    }
    AddButton(general, "Mermaid", [this] { _ShowMermaidPanel(); });
    AddButton(general, "Ad bubble", [this] { _ShowAdsBubblePanel(); });
    for (const auto ability : engine::ValuesOf<AbilityName>()) {
        AddButton(general, GameData::GetAbilityDisplayName(ability), [this, ability] { _ShowAbilityPanel(ability); });
    }
    AddCreatureButtons();
}

void ModifyParameterController::AddCommands() {
    Object& commands = *page->buttons;
    AddButton(commands, "Test level", [this] { _TestLevel(); });
    AddButton(commands, "Log", [this] { ShowLog(); });
    AddButton(commands, "Reset values", [this] { _ResetSetting(); });
    // Progress is lost for good, so that takes two taps.
    engine::Button& ask = AddButton(commands, "Reset player", [] {});
    engine::Button& confirm = AddButton(commands, "Really reset", [this] { _ResetPlayerData(); });
    // Starts hidden, so the reset cannot be the first thing tapped.
    confirm.object().SetActive(false);
    for (engine::Button* button : {&ask, &confirm}) {
        // Added to the confirming button after its reset action. The reference is tested first, in
        // case the button no longer exists.
        button->onClick.Add([this, confirmButton = engine::Ref<engine::Object>(confirm.object())] {
            if (confirmButton) _ShowHideResetButton(*confirmButton);
        });
    }
}

void ModifyParameterController::AddCreatureButtons() {
    page->AddRow("The player's fish");
    Object& players = page->AddGrid(buttonsPerRow);
    for (const auto fish : engine::ValuesOf<PlayableFishName>()) {
        AddButton(players, "Player " + TextOf(fish), [this, fish] { _ShowPlayableFishPanel(fish); });
    }
    page->AddRow("Fish");
    // Rows appear in the order in which they are added, so all headings and grids are made first.
    // One pass over the kinds can then fill three grids.
    Object& singles = page->AddGrid(buttonsPerRow);
    page->AddRow("Predators");
    Object& hunters = page->AddGrid(buttonsPerRow);
    page->AddRow("Schools");
    Object& schools = page->AddGrid(buttonsPerRow);
    for (const auto fish : engine::ValuesOf<FishName>()) {
        // Jellyfish have a panel of their own and no school button, and the playable fish gets no
        // button here, as its kinds are listed above.
        if (fish == FishName::JellyFish) {
            AddButton(singles, TextOf(fish), [this] { _ShowJellyFishPanel(); });
        } else if (fish != FishName::PlayableFish) {
            if (std::ranges::find(predators, fish) != predators.end()) {
                AddButton(hunters, TextOf(fish), [this, fish] { _ShowAlertFishPanel(fish); });
            } else {
                AddButton(singles, TextOf(fish), [this, fish] { _ShowFishPanel(fish); });
            }
            AddButton(schools, TextOf(fish) + " school", [this, fish] { _ShowFishSchoolPanel(fish); });
        }
    }
}

void ModifyParameterController::ShowLog() {
    constexpr std::size_t mostLines = 100;
    constexpr engine::Vec2 lineSize{1720, 44};
    logViewer->_ShowDebugLog();
    const Form& form = page->Open("Log, newest first", "Close");
    const auto& lines = logViewer->debugLog.debugLogStrings;
    for (std::size_t age = 0; age < std::min(lines.size(), mostLines); ++age) {
        // With 250 lines, age 0 is index 249 and age 99 is index 150; anything older is left out.
        Tools::AddLabel(*form.rows, lines[lines.size() - 1 - age]).rect()->SetSize(lineSize);
    }
}

void ModifyParameterController::OpenPanel(const std::string& title, Tools::Handler save) {
    if (currentPanel) currentPanel->Close();
    // The save handlers read whatever is in here, so fields of the previous panel must not stay in
    // front of the new ones.
    arrays_.clear();
    currentPanel = page->Open(title);
    currentPanel->OnSave(std::move(save));
}

void ModifyParameterController::SetupPanel(const Labels& labels, const Parameters& parameter) {
    // The whole array becomes one entry in `arrays_`, laid out as a grid with a label for each
    // value.
    arrays_.push_back(currentPanel->AddArray(labels, parameter));
}

void ModifyParameterController::SetupPanel(const Labels& labels, const ParameterRows& parameter) {
    for (std::size_t i = 0; i < parameter.size(); ++i) {
        // Here each inner array is an entry and a row of its own, and the label names the row
        // instead of a single value.
        arrays_.push_back(currentPanel->AddArrayRow(Form::LabelOf(labels, i), parameter[i]));
    }
}

ParameterRows ModifyParameterController::GetParameterList_FloatList() const {
    ParameterRows rows;
    // Rows come back in the order in which they were set up, so an index still means the same
    // parameter. A text that is not a number is read as 0, not as the original value.
    for (const auto& array : arrays_) rows.push_back(array.Read(0));
    return rows;
}

void ModifyParameterController::ShowSettingPanel(const std::string& title, const Labels& labels,
                                                 const Parameters& parameter, const engine::Template& original,
                                                 Tools::Handler save) {
    OpenPanel(title, std::move(save));
    // The prefab decides how many fields there are; stored values replace its first ones. With
    // nothing stored, the panel shows the prefab's values. OpenPanel has to run first, because it
    // makes the panel that these fields go into.
    SetupPanel(labels, Tools::Overlaid(original->Get<GameObjectController>()->GetParameter(), parameter));
}

void ModifyParameterController::ShowSettingPanel(const std::string& title, const Labels& labels,
                                                 const ParameterRows& parameter, const ParameterRows& originalParameter,
                                                 Tools::Handler save) {
    ParameterRows rows = originalParameter;
    for (std::size_t i = 0; i < std::min(rows.size(), parameter.size()); ++i) {
        // An empty original row takes the stored one whole, since overlaying would leave it empty.
        // Originals {1, 2, 3} and {} with stored {5} and {7, 8} give {5, 2, 3} and {7, 8}. Stored
        // rows beyond the last original one are dropped.
        rows[i] = rows[i].empty() ? parameter[i] : Tools::Overlaid(rows[i], parameter[i]);
    }
    OpenPanel(title + ", by level", std::move(save));
    SetupPanel(labels, rows);
}

void ModifyParameterController::_ShowGameplaySettingPanel() {
    Parameters settings(Setting::count);
    // The other settings default to 0, but 0 is a real choice here, and -1 leaves the art to the
    // game's configuration.
    settings[Setting::artSet] = -1;
    settings = Tools::Overlaid(settings, testingData->GetGameplaySettingParameter());
    const PlayerData& player = *GameData::playerData;
    // The player's current values go in after the stored ones and replace them, so the panel shows
    // the real progress even if it has changed since the last save.
    settings[Setting::unlockedLevel] = static_cast<float>(player.newGameMode->unlockedLevel);
    // Needs a place in the settings for every ability level, from the first one's index on.
    std::ranges::copy(player.abilityLv, settings.begin() + Setting::firstAbilityLevel);
    settings[Setting::foodBank] = static_cast<float>(player.foodBank);

    OpenPanel("Gameplay settings", [this] { _SaveGameplaySettingPanel(); });
    SetupPanel(SettingLabels(), settings);
}

void ModifyParameterController::_SaveGameplaySettingPanel() {
    const Parameters settings = GetParameterList_Float();
    testingData->SetGameplaySettingParameter(settings);

    PlayerData& player = *GameData::playerData;
    PlayingProgressData& progress = *player.newGameMode;
    progress.unlockedLevel = engine::ToInt(settings[Setting::unlockedLevel]);
    // Lowering the unlocked level pulls the current one down with it: at level 9, typing 5 gives
    // 5. Raising it leaves the current level alone.
    progress.currentLevel = std::min(progress.currentLevel, progress.unlockedLevel);
    for (std::size_t i = 0; i < player.abilityLv.size(); ++i) {
        player.abilityLv[i] = engine::ToInt(settings[Setting::firstAbilityLevel + i]);
    }
    player.foodBank = engine::ToInt(settings[Setting::foodBank]);
    GameManager::enableAds = settings[Setting::enableAds] > 0;
    const float artSet = settings[Setting::artSet];
    // Above 0 turns the changed art on, and 0 turns it off. At -1 the configuration decides: on,
    // unless its value is 1.
    GameManager::changeAsset = artSet > -1 ? artSet > 0 : GameMergeManager::gameConfig->changeAssetLv_Gulpa != 1;

    // Must come before saving, or the numbers would be stored just as they were typed.
    GameData::ModifyPlayerDataChanges();  // Brings what was typed into range.
    GameData::SavePlayerData();
}

void ModifyParameterController::_ShowFishPanel(FishName fish) { ShowFishParameters(TextOf(fish), fish); }

void ModifyParameterController::_ShowAlertFishPanel(FishName fish) {
    // Differs from the panel of an ordinary fish in its title only; rows and saving are the same.
    ShowFishParameters("Predator " + TextOf(fish), fish);
}

void ModifyParameterController::ShowFishParameters(const std::string& title, FishName fish) {
    const Labels labels =
        WithOwnRows({"Lowest speed", "Size", "Smallest detector", "Largest detector", "Lowest fleeing speed",
                     "Highest fleeing speed", "Shortest flight", "Longest flight", "Shortest wait to flee",
                     "Longest wait to flee", "Highest speed"},
                    fish, {"Seconds of chase (min, max)", "Chasing speed"});
    // The original rows come from the controller on the fish's prefab, so this needs a prefab for
    // the kind.
    ShowSettingPanel(title, labels, testingData->GetFishParameter(fish),
                     Prefabs().GetFishPrefab(fish)->Get<FishController>()->GetParameter_FloatList(),
                     [this, fish] { _SaveFishPanel(fish); });
}

void ModifyParameterController::_ShowFishSchoolPanel(FishName fish) {
    // No usual rows are passed, so most kinds end after these four, while puffer and poison fish
    // still get their own added.
    const Labels labels =
        WithOwnRows({"Lowest speed", "Highest speed", "Lowest fleeing speed", "Highest fleeing speed"}, fish, {});
    ShowSettingPanel(TextOf(fish) + " school", labels, testingData->GetFishSchoolParameter(fish),
                     Prefabs().GetFishPrefab(fish)->Get<FishController>()->GetFishSchoolParameter_FloatList(),
                     [this, fish] { _SaveFishSchoolPanel(fish); });
}

void ModifyParameterController::_ShowPlayableFishPanel(PlayableFishName fish) {
    ShowSettingPanel(TextOf(fish), {"Speed", "Size", "Smallest detector", "Largest detector"},
                     testingData->GetPlayableFishParameter(fish),
                     Prefabs().GetPlayableFishPrefab(fish)->Get<GameObjectController>()->GetParameter_FloatList(),
                     [this, fish] { _SavePlayableFishPanel(fish); });
}

void ModifyParameterController::_ShowAbilityPanel(AbilityName ability) {
    // Abilities take their original values from the game data instead of a prefab.
    ShowSettingPanel(GameData::GetAbilityDisplayName(ability), AbilityLabels(ability),
                     testingData->GetAbilityParameter(ability), GameData::GetAbilityParameter(ability),
                     [this, ability] { _SaveAbilityPanel(ability); });
}

void ModifyParameterController::_ShowBombPanel(int bombLv) {
    // Passing the prefab itself selects the overload for a single array, so a mine has one set of
    // values and not a row of them for each parameter.
    ShowSettingPanel("Mine " + std::to_string(bombLv), {"Size", "Lowest speed", "Highest speed", "Speed in a vortex"},
                     testingData->GetBombParameter(bombLv), Prefabs().GetBombPrefab(bombLv),
                     [this, bombLv] { _SaveBombPanel(bombLv); });
}

void ModifyParameterController::_ShowBubblePanel(BubbleName bubble) {
    ShowSettingPanel(TextOf(bubble), {"Lowest speed", "Highest speed"}, testingData->GetBubbleParameter(bubble),
                     Prefabs().GetBubblePrefab(bubble), [this, bubble] { _SaveBubblePanel(bubble); });
}

void ModifyParameterController::_ShowJellyFishPanel() {
    // Unlike the other fish, jellyfish are edited as one flat array, which is why they do not go
    // through ShowFishParameters.
    ShowSettingPanel("JellyFish", {"Shortest wait", "Longest wait", "Lowest speed", "Highest speed"},
                     testingData->GetJellyFishParameter(), Prefabs().GetFishPrefab(FishName::JellyFish),
                     [this] { _SaveJellyFishPanel(); });
}

void ModifyParameterController::_ShowMermaidPanel() {
    ShowSettingPanel("Mermaid", {"Size", "Speed", "Lowest height", "Greatest height", "Shortest wait", "Longest wait"},
                     testingData->GetMermaidParameter(), Prefabs().GetMermaidPrefab(), [this] { _SaveMermaidPanel(); });
}

void ModifyParameterController::_ShowAdsBubblePanel() {
    ShowSettingPanel("Ad bubble", {"Speed", "Lowest goal", "Highest goal", "Colour change speed", "Lifetime"},
                     testingData->GetAdsBubbleParameter(), Prefabs().GetAdsBubblePrefab(),
                     [this] { _SaveAdsBubblePanel(); });
}

void ModifyParameterController::_Back() {
    const auto tools = TestingController::instance;
    // Without the testing controller, or with no scene remembered, the way back leads to the main
    // menu.
    const bool knowsTheWay = tools && !tools->lastScene.empty();
    GameManager::LoadScene(knowsTheWay ? tools->lastScene : GameManager::VariantOf(SceneName::MainMenu));
}

void ModifyParameterController::_TestLevel() {
    // Set before the scene is loaded, so that the level is in place when the stage starts.
    GameData::levelData = testingData->GetTestingLevel();
    GameManager::LoadScene(SceneName::GameplayScene);
}

void ModifyParameterController::_ResetPlayerData() {
    // This flag is kept in the platform's settings and not in the player data, so it has to be
    // deleted separately.
    platform::Settings::DeleteKey(TextOf(PlayerPrefsVal::ShowChangeControlTypeInstructionPanel));
    GameData::NewPlayerData();
    // Writes the fresh data over the old progress at once, without waiting for a later save.
    GameData::SavePlayerData();
    GameMergeManager::InitGameNameValue();
}

}  // namespace Gulpa
