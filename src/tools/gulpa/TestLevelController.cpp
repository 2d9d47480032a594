#include "tools/gulpa/TestLevelController.h"

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "data/testing/TestingController.h"
#include "engine/content/Schema.h"
#include "gulpa/stage/PrefabManager.h"
#include "gulpa/stage/Services.h"
#include "tools/gulpa/FishPicker.h"
#include "tools/gulpa/LevelRows.h"

namespace Gulpa {

using engine::Button;
using engine::Object;
using Tools::AddButton;
using Tools::Form;

namespace {

Testing::TestingData& Store() { return *TestingController::instance->testingData; }

}  // namespace

void TestLevelController::Describe(engine::Schema<TestLevelController>& schema) {
    schema.Extends<UIController>();
    ENGINE_FIELDS(schema, page, backgroundSprites);
}

void TestLevelController::OnCreate() { GameManager::audioManager->PlayBackgroundMusic({}); }

void TestLevelController::OnFirstFrame() {
    AddButton(*page->buttons, "Back", [this] { _BackButton(); });
    if (!TestingController::instance) return;
    AddButton(*page->buttons, "Test level", [this] { _TestLevelButton(); });
    AddButton(*page->buttons, "Reset level", [this] { _ResetButton(); });
    ShowLevel();
}

void TestLevelController::ShowLevel() {
    page->Clear();
    levelData = Store().GetTestingLevel();
    LevelData& level = *levelData;

    Object& general = page->AddRow("Level");
    AddPlayerChoice(general);
    AddBackgroundChoice(general, level.backgroundIndex);
    page->fields.Add(general, "Sea size", level.bgSize);
    maxLvInput = page->fields.Add(general, "Stages", level.maxLv, 1, LevelData::growthLevels);
    maxLvInput->onEndEdit.Add([this] { ChangeMaxLv(); });

    Object& stages = page->AddRow("Growth stages");
    Object& icons = page->AddRow("Icons of the growth bar");
    growthStageButtons.clear();
    menuFishButtons.clear();
    for (int i = 0; i < LevelData::growthLevels; ++i) {
        const std::string number = std::to_string(i + 1);
        growthStageButtons.emplace_back(
            AddButton(stages, "Stage " + number, [this, i] { ShowGrowthStagePanel(i + 1); }));
        menuFishButtons.emplace_back(AddFishButton(*page, icons, "Icon " + number, FishUse::Single, level.menuFishes[i],
                                                   &level.menuFishColor[i]));
    }
    ChangeMaxLv();

    AddStageButtons(page->AddRow("In the water"), level, StageMode::NormalStage);
    Object& special = page->AddRow("Special stages");
    AddButton(special, "Bonus stage", [this] { ShowBonusStagePanel(); });
    AddButton(special, "Boss stage", [this] { ShowBossStagePanel(); });
}

void TestLevelController::ChangeMaxLv() {
    page->fields.Read();
    maxLvInput->SetText(std::to_string(levelData->maxLv));
    for (int i = 0; i < LevelData::growthLevels; ++i) {
        const bool isUsed = i < levelData->maxLv;
        growthStageButtons[i]->interactable = isUsed;
        menuFishButtons[i]->interactable = isUsed;
        menuFishButtons[i]->object().Child(0).SetActive(isUsed);
    }
}

void TestLevelController::AddPictureChoice(Object& row, const std::string& name, const std::vector<Picture>& options,
                                           int chosen, const std::function<void(int)>& onPick) {
    Button& shown = Tools::AddPicture(row, name, [] {});
    if (chosen >= 0 && chosen < std::ssize(options)) {
        Tools::ShowPicture(shown, options[chosen].name, options[chosen].sprite);
    }
    shown.onClick.Add([this, &shown, name, options, onPick] {
        Form& picker = page->Open(name);
        Object& choices = picker.AddRow();
        for (int i = 0; i < std::ssize(options); ++i) {
            const Picture& option = options[i];
            const auto pick = [&picker, &shown, option, onPick, i] {
                onPick(i);
                Tools::ShowPicture(shown, option.name, option.sprite);
                picker.Close();
            };
            Tools::ShowPicture(Tools::AddPicture(choices, "Pick " + option.name, pick), option.name, option.sprite);
        }
    });
}

void TestLevelController::AddPlayerChoice(Object& row) {
    std::vector<Picture> players;
    for (const auto fish : engine::ValuesOf<PlayableFishName>()) {
        players.push_back({std::string(engine::NameOf(fish)), SpriteOf(Prefabs().GetPlayableFishPrefab(fish))});
    }
    AddPictureChoice(row, "Player", players, engine::Index(levelData->playableFishName),
                     [this](int index) { levelData->playableFishName = static_cast<PlayableFishName>(index); });
}

void TestLevelController::AddBackgroundChoice(Object& row, int& backgroundIndex) {
    std::vector<Picture> seas;
    for (const auto& sprite : backgroundSprites) seas.push_back({"Sea " + std::to_string(seas.size()), sprite});
    AddPictureChoice(row, "Background", seas, backgroundIndex,
                     [&backgroundIndex](int index) { backgroundIndex = index; });
}

void TestLevelController::AddFishList(Form& form, const FishDataList& fishList) {
    const auto add = [&form](std::shared_ptr<FishData> fish) {
        form.AddRow().Add<TestingFishInfo>().Init(std::move(fish), form);
    };
    for (const auto& fish : fishList) add(fish);
    static constexpr int newSchools = 2;
    AddButton(*form.buttons, "Add fish", [add] { add(std::make_shared<FishData>()); });
    AddButton(*form.buttons, "Add school", [add] { add(std::make_shared<FishData>(newSchools)); });
}

FishDataList TestLevelController::ReadFishList(const Form& form) {
    FishDataList fishList;
    for (const auto& row : form.rows->GetAllInChildren<TestingFishInfo>()) fishList.push_back(row->GetFishData());
    return fishList;
}

void TestLevelController::ShowGrowthStagePanel(int lv) {
    Form& form = page->Open("Growth stage " + std::to_string(lv));
    form.fields.Add(form.AddRow("Points to grow"), "Goal", levelData->lvMaxPoint.at(lv - 1));
    FishDataList& fishList = levelData->fishList.at(lv - 1);
    AddFishList(form, fishList);
    form.OnSave([&form, &fishList] { fishList = ReadFishList(form); });
}

void TestLevelController::ShowBonusStagePanel() {
    BonusStageData& stage = levelData->bonusStageData;
    Form& form = page->Open("Bonus stage");
    Object& general = form.AddRow("Stage");
    AddBackgroundChoice(general, stage.backgroundIndex);
    form.fields.Add(general, "At growth", stage.levelIndex);
    form.fields.Add(general, "Seconds", stage.timeLimit);
    AddStageButtons(form.AddRow("In the water"), stage, StageMode::BonusStage);
    AddFishList(form, stage.fishList);
    form.OnSave([&form, &stage] { stage.fishList = ReadFishList(form); });
}

void TestLevelController::ShowBossStagePanel() {
    BossStageData& stage = levelData->bossStageData;
    Form& form = page->Open("Boss stage");
    Object& general = form.AddRow("Stage");
    engine::Toggle& available = Tools::AddToggle(general, "Available", stage.bossStageAvailable);
    AddBackgroundChoice(general, stage.backgroundIndex);
    AddFishButton(form, general, "Boss icon", FishUse::Single, stage.menuFish_Boss, nullptr);
    // Not among the form's own fields, as a refused save must leave them unread.
    const auto wanted = std::make_shared<Tools::Fields>();
    wanted->Add(general, "Stars", stage.requirementStarBubbleNumber);
    wanted->Add(general, "Pearls", stage.requirementPearlNumber);
    AddStageButtons(form.AddRow("In the water"), stage, StageMode::BossStage);
    AddRequirementList(form, stage);
    AddFishList(form, stage.fishList);
    form.OnSave([this, &form, &available, wanted] {
        if (SaveBossStagePanel(form, available.isOn())) wanted->Read();
    });
}

void TestLevelController::AddRequirementList(Form& form, const BossStageData& stage) {
    const auto add = [&form](std::shared_ptr<FishData> fish, int count) {
        form.AddRow().Add<TestingRequirementFishInfo>().Init(std::move(fish), count, form);
    };
    const auto& counts = stage.requirementFishNumberList;
    for (std::size_t i = 0; i < stage.requirementFishList.size(); ++i) {
        add(stage.requirementFishList[i], i < counts.size() ? counts[i] : 1);
    }
    AddButton(*form.buttons, "Add goal", [add] { add(std::make_shared<FishData>(), 1); });
}

bool TestLevelController::SaveBossStagePanel(Form& form, bool isAvailable) {
    const auto goals = form.rows->GetAllInChildren<TestingRequirementFishInfo>();
    if (!std::ranges::all_of(goals, [](const auto& goal) { return goal->GetFishNumber().has_value(); })) {
        form.Refuse("Every count must be a whole number.");
        return false;
    }
    BossStageData& stage = levelData->bossStageData;
    stage.ResetRequirementList();
    stage.bossStageAvailable = isAvailable;
    stage.fishList = ReadFishList(form);
    for (const auto& goal : goals) {
        stage.requirementFishList.push_back(goal->GetFishData());
        stage.AddRequirementFishNumber(goal->GetFishNumber().value_or(0));
    }
    return true;
}

void TestLevelController::SaveData() {
    page->fields.Read();
    Store().SetTestingLevel(levelData);
    GameData::levelData = levelData;
}

void TestLevelController::_BackButton() {
    if (levelData) SaveData();
    GameManager::LoadScene(SceneName::NewGameMap);
}

void TestLevelController::_TestLevelButton() {
    SaveData();
    GameManager::LoadScene(SceneName::GameplayScene);
}

void TestLevelController::_ResetButton() {
    Store().ResetTestingLevel();
    ShowLevel();
}

}  // namespace Gulpa
