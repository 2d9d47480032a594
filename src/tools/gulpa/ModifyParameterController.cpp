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

template <class Enum>
std::string TextOf(Enum value) {
    return std::string(engine::NameOf(value));
}

/// Appends the rows that only this kind has; other kinds have `usual` there.
Labels WithOwnRows(Labels labels, FishName fish, Labels usual) {
    if (fish == FishName::PufferFish) usual = {"Seconds calm (min, max)", "Seconds puffed (min, max)"};
    if (fish == FishName::PoisonFish) usual = {"Seconds of poison"};
    labels.insert(labels.end(), usual.begin(), usual.end());
    return labels;
}

Labels AbilityLabels(AbilityName ability) {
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
    AddButton(*page->buttons, "Back", [this] { _Back(); });
    if (!TestingController::instance) return;
    testingData = TestingController::instance->testingData.get();
    AddCommands();

    Object& general = page->AddGrid(buttonsPerRow);
    AddButton(general, "Settings", [this] { _ShowGameplaySettingPanel(); });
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
    confirm.object().SetActive(false);
    for (engine::Button* button : {&ask, &confirm}) {
        button->onClick.Add([this, &confirm] { _ShowHideResetButton(confirm.object()); });
    }
}

void ModifyParameterController::AddCreatureButtons() {
    page->AddRow("The player's fish");
    Object& players = page->AddGrid(buttonsPerRow);
    for (const auto fish : engine::ValuesOf<PlayableFishName>()) {
        AddButton(players, "Player " + TextOf(fish), [this, fish] { _ShowPlayableFishPanel(fish); });
    }
    page->AddRow("Fish");
    Object& singles = page->AddGrid(buttonsPerRow);
    page->AddRow("Schools");
    Object& schools = page->AddGrid(buttonsPerRow);
    for (const auto fish : engine::ValuesOf<FishName>()) {
        if (fish == FishName::JellyFish) {
            AddButton(singles, TextOf(fish), [this] { _ShowJellyFishPanel(); });
        } else if (fish != FishName::PlayableFish) {
            AddButton(singles, TextOf(fish), [this, fish] { _ShowFishPanel(fish); });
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
        Tools::AddLabel(*form.rows, lines[lines.size() - 1 - age]).rect()->SetSize(lineSize);
    }
}

void ModifyParameterController::ShowSettingPanel(const std::string& title, const Labels& labels,
                                                 const Parameters& parameter, const engine::Template& original,
                                                 std::function<void(Parameters)> store) {
    Form& form = page->Open(title);
    const Parameters values = Tools::Overlaid(original->Get<GameObjectController>()->GetParameter(), parameter);
    form.OnSave([array = form.AddArray(labels, values), store = std::move(store)] { store(array.Read(0)); });
}

void ModifyParameterController::ShowSettingPanel(const std::string& title, const Labels& labels,
                                                 const ParameterRows& parameter, const ParameterRows& originalParameter,
                                                 std::function<void(ParameterRows)> store) {
    Form& form = page->Open(title + ", by level");
    std::vector<Tools::ArrayFields> rows;
    for (std::size_t i = 0; i < originalParameter.size(); ++i) {
        const Parameters stored = i < parameter.size() ? parameter[i] : Parameters();
        const Parameters& original = originalParameter[i];
        rows.push_back(
            form.AddArrayRow(Form::LabelOf(labels, i), original.empty() ? stored : Tools::Overlaid(original, stored)));
    }
    form.OnSave([rows, store = std::move(store)] {
        ParameterRows values;
        for (const auto& row : rows) values.push_back(row.Read(0));
        store(values);
    });
}

void ModifyParameterController::_ShowGameplaySettingPanel() {
    Parameters settings(Setting::count);
    settings[Setting::artSet] = -1;
    settings = Tools::Overlaid(settings, testingData->GetGameplaySettingParameter());
    const PlayerData& player = *GameData::playerData;
    settings[Setting::unlockedLevel] = static_cast<float>(player.newGameMode->unlockedLevel);
    std::ranges::copy(player.abilityLv, settings.begin() + Setting::firstAbilityLevel);
    settings[Setting::foodBank] = static_cast<float>(player.foodBank);

    Form& form = page->Open("Gameplay settings");
    form.OnSave([this, array = form.AddArray(SettingLabels(), settings)] { SaveGameplaySettings(array.Read(0)); });
}

void ModifyParameterController::SaveGameplaySettings(const Parameters& settings) {
    testingData->SetGameplaySettingParameter(settings);

    PlayerData& player = *GameData::playerData;
    PlayingProgressData& progress = *player.newGameMode;
    progress.unlockedLevel = engine::ToInt(settings[Setting::unlockedLevel]);
    progress.currentLevel = std::min(progress.currentLevel, progress.unlockedLevel);
    for (std::size_t i = 0; i < player.abilityLv.size(); ++i) {
        player.abilityLv[i] = engine::ToInt(settings[Setting::firstAbilityLevel + i]);
    }
    player.foodBank = engine::ToInt(settings[Setting::foodBank]);
    GameManager::enableAds = settings[Setting::enableAds] > 0;
    const float artSet = settings[Setting::artSet];
    GameManager::changeAsset = artSet > -1 ? artSet > 0 : GameMergeManager::gameConfig->changeAssetLv_Gulpa != 1;

    GameData::ModifyPlayerDataChanges();  // Brings what was typed into range.
    GameData::SavePlayerData();
}

void ModifyParameterController::_ShowFishPanel(FishName fish) {
    const Labels labels =
        WithOwnRows({"Lowest speed", "Size", "Smallest detector", "Largest detector", "Lowest fleeing speed",
                     "Highest fleeing speed", "Shortest flight", "Longest flight", "Shortest wait to flee",
                     "Longest wait to flee", "Highest speed"},
                    fish, {"Seconds of chase (min, max)", "Chasing speed"});
    ShowSettingPanel(TextOf(fish), labels, testingData->GetFishParameter(fish),
                     Prefabs().GetFishPrefab(fish)->Get<FishController>()->GetParameter_FloatList(),
                     [this, fish](ParameterRows rows) { testingData->SetFishParameter(std::move(rows), fish); });
}

void ModifyParameterController::_ShowFishSchoolPanel(FishName fish) {
    const Labels labels =
        WithOwnRows({"Lowest speed", "Highest speed", "Lowest fleeing speed", "Highest fleeing speed"}, fish, {});
    ShowSettingPanel(TextOf(fish) + " school", labels, testingData->GetFishSchoolParameter(fish),
                     Prefabs().GetFishPrefab(fish)->Get<FishController>()->GetFishSchoolParameter_FloatList(),
                     [this, fish](ParameterRows rows) { testingData->SetFishSchoolParameter(std::move(rows), fish); });
}

void ModifyParameterController::_ShowPlayableFishPanel(PlayableFishName fish) {
    ShowSettingPanel(
        TextOf(fish), {"Speed", "Size", "Smallest detector", "Largest detector"},
        testingData->GetPlayableFishParameter(fish),
        Prefabs().GetPlayableFishPrefab(fish)->Get<GameObjectController>()->GetParameter_FloatList(),
        [this, fish](ParameterRows rows) { testingData->SetPlayableFishParameter(std::move(rows), fish); });
}

void ModifyParameterController::_ShowAbilityPanel(AbilityName ability) {
    ShowSettingPanel(
        GameData::GetAbilityDisplayName(ability), AbilityLabels(ability), testingData->GetAbilityParameter(ability),
        GameData::GetAbilityParameter(ability),
        [this, ability](ParameterRows rows) { testingData->SetAbilityParameter(std::move(rows), ability); });
}

void ModifyParameterController::_ShowBombPanel(int bombLv) {
    ShowSettingPanel("Mine " + std::to_string(bombLv), {"Size", "Lowest speed", "Highest speed", "Speed in a vortex"},
                     testingData->GetBombParameter(bombLv), Prefabs().GetBombPrefab(bombLv),
                     [this, bombLv](Parameters values) { testingData->SetBombParameter(std::move(values), bombLv); });
}

void ModifyParameterController::_ShowBubblePanel(BubbleName bubble) {
    ShowSettingPanel(TextOf(bubble), {"Lowest speed", "Highest speed"}, testingData->GetBubbleParameter(bubble),
                     Prefabs().GetBubblePrefab(bubble),
                     [this, bubble](Parameters values) { testingData->SetBubbleParameter(std::move(values), bubble); });
}

void ModifyParameterController::_ShowJellyFishPanel() {
    ShowSettingPanel("JellyFish", {"Shortest wait", "Longest wait", "Lowest speed", "Highest speed"},
                     testingData->GetJellyFishParameter(), Prefabs().GetFishPrefab(FishName::JellyFish),
                     [this](Parameters values) { testingData->SetJellyFishParameter(std::move(values)); });
}

void ModifyParameterController::_ShowMermaidPanel() {
    ShowSettingPanel("Mermaid", {"Size", "Speed", "Lowest height", "Greatest height", "Shortest wait", "Longest wait"},
                     testingData->GetMermaidParameter(), Prefabs().GetMermaidPrefab(),
                     [this](Parameters values) { testingData->SetMermaidParameter(std::move(values)); });
}

void ModifyParameterController::_ShowAdsBubblePanel() {
    ShowSettingPanel("Ad bubble", {"Speed", "Lowest goal", "Highest goal", "Colour change speed", "Lifetime"},
                     testingData->GetAdsBubbleParameter(), Prefabs().GetAdsBubblePrefab(),
                     [this](Parameters values) { testingData->SetAdsBubbleParameter(std::move(values)); });
}

void ModifyParameterController::_Back() {
    const auto tools = TestingController::instance;
    const bool knowsTheWay = tools && !tools->lastScene.empty();
    GameManager::LoadScene(knowsTheWay ? tools->lastScene : GameManager::VariantOf(SceneName::MainMenu));
}

void ModifyParameterController::_TestLevel() {
    GameData::levelData = testingData->GetTestingLevel();
    GameManager::LoadScene(SceneName::GameplayScene);
}

void ModifyParameterController::_ResetPlayerData() {
    platform::Settings::DeleteKey(TextOf(PlayerPrefsVal::ShowChangeControlTypeInstructionPanel));
    GameData::NewPlayerData();
    GameData::SavePlayerData();
    GameMergeManager::InitGameNameValue();
}

}  // namespace Gulpa
