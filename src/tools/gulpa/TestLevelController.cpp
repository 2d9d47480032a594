/*
 * Builds the level editor's page from the testing store's level and carries the edits back.
 * ShowLevel fetches the level and binds fields to its members; typed numbers reach the level only
 * when their form's fields are read, while a picked player, icon or background changes it at once.
 * The growth, bonus and boss stages share stagePanel, and stageMode and currentLv tell the shared
 * handlers which records to change, so both must be right before a panel's contents are built.
 * SaveData passes the level on when the user leaves by Back or Test level.
 */
#include "tools/gulpa/TestLevelController.h"

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "data/testing/TestingController.h"
#include "engine/content/Schema.h"
#include "gulpa/stage/PrefabManager.h"
#include "gulpa/stage/Services.h"
#include "tools/gulpa/FishPicker.h"

namespace Gulpa {

using engine::Object;
using Tools::AddButton;
using Tools::Form;

namespace {

// Dereferences the controller directly, so callers must know that it exists. OnFirstFrame checks
// for it once, and _BackButton relies on levelData, which ShowLevel sets only after that check.
Testing::TestingData& Store() { return *TestingController::instance->testingData; }

std::string SeaName(std::size_t index) { return "Sea " + std::to_string(index); }

engine::Sprite PlayerSprite(PlayableFishName fish) { return SpriteOf(Prefabs().GetPlayableFishPrefab(fish)); }

}  // namespace

void TestLevelController::Describe(engine::Schema<TestLevelController>& schema) {
    schema.Extends<UIController>();
    ENGINE_FIELDS(schema, page, backgroundSprites);
}

void TestLevelController::OnCreate() { GameManager::audioManager->PlayBackgroundMusic({}); }

void TestLevelController::OnFirstFrame() {
    AddButton(*page->buttons, "Back", [this] { _BackButton(); });
    // Without a controller there is no level to edit, so the page gets a Back button and nothing
    // else.
    if (!TestingController::instance) return;
    AddButton(*page->buttons, "Test level", [this] { _TestLevelButton(); });
    AddButton(*page->buttons, "Reset level", [this] { _ResetButton(); });
    ShowLevel();
}

void TestLevelController::ShowLevel() {
    page->Clear();
    // The fields added below refer to members of this object, so the page is cleared before the
    // level is replaced, and levelData keeps the object alive while they are in use.
    levelData = Store().GetTestingLevel();
    LevelData& level = *levelData;

    Object& general = page->AddRow("Level");
    AddPlayerChoice(general);
    AddBackgroundChoice(general);
    page->fields.Add(general, "Sea size", level.bgSize);
    maxLvInput = page->fields.Add(general, "Stages", level.maxLv, 1, LevelData::growthLevels);
    maxLvInput->onEndEdit.Add([this] { ChangeMaxLv(); });

    Object& stages = page->AddRow("Growth stages");
    Object& icons = page->AddRow("Icons of the growth bar");
    growthStageButtons.clear();
    menuFishButtons.clear();
    for (int i = 0; i < LevelData::growthLevels; ++i) {
        const std::string number = std::to_string(i + 1);
        // Lists count from 0 and panels from 1: the button at i = 2 reads "Stage 3" and calls
        // ShowGrowthStagePanel(3), which goes back to index 2.
        growthStageButtons.emplace_back(
            AddButton(stages, "Stage " + number, [this, i] { ShowGrowthStagePanel(i + 1); }));
        menuFishButtons.emplace_back(
            Tools::AddPicture(icons, "Icon " + number, [this, i] { ShowMenuFishPanel(i + 1); }));
        ShowFish(*menuFishButtons[i], level.menuFishes[i], level.menuFishColor[i]);
    }
    // Has to wait until all the buttons exist, because it indexes both vectors up to growthLevels.
    ChangeMaxLv();

    AddStageButtons(*page);
    Object& special = page->AddRow("Special stages");
    AddButton(special, "Bonus stage", [this] { ShowBonusStagePanel(); });
    AddButton(special, "Boss stage", [this] { ShowBossStagePanel(); });
}

void TestLevelController::ChangeMaxLv() {
    // Takes in the typed number, then writes the level's own value back so that the field shows
    // what was really stored. The read covers the whole page, so a newly typed sea size enters the
    // level too.
    page->fields.Read();
    maxLvInput->SetText(std::to_string(levelData->maxLv));
    for (int i = 0; i < LevelData::growthLevels; ++i) {
        // With maxLv 3, indices 0 to 2 stay usable, and the others cannot be clicked and lose
        // their first child from view. Their fish and points remain in the level and are there
        // again when maxLv is raised.
        const bool isUsed = i < levelData->maxLv;
        growthStageButtons[i]->interactable = isUsed;
        menuFishButtons[i]->interactable = isUsed;
        menuFishButtons[i]->object().Child(0).SetActive(isUsed);
    }
}

void TestLevelController::ShowPicker(const std::string& title, const std::vector<Picture>& options,
                                     const std::function<void(int)>& onPick) const {
    Form& picker = page->Open(title);
    Object& choices = picker.AddRow();
    for (int i = 0; i < std::ssize(options); ++i) {
        const Picture& option = options[i];
        // The handler runs long after this call, so it copies onPick instead of keeping the
        // reference parameter. The pick is applied before Close, because the form exists only
        // while it is open.
        const auto pick = [&picker, onPick, i] {
            onPick(i);
            picker.Close();
        };
        Tools::ShowPicture(Tools::AddPicture(choices, "Pick " + option.name, pick), option.name, option.sprite);
    }
}

void TestLevelController::AddPlayerChoice(Object& row) {
    playableFishImg = Tools::AddPicture(row, "Player", [this] {
        std::vector<Picture> players;
        for (const auto fish : engine::ValuesOf<PlayableFishName>()) {
            players.push_back({std::string(engine::NameOf(fish)), PlayerSprite(fish)});
        }
        // The picker reports a position in the list and the cast takes it for the enum value, so
        // PlayableFishName must count up from 0 without gaps, in the order ValuesOf gives.
        ShowPicker("Player", players, [this](int index) { ChangePlayableFish(static_cast<PlayableFishName>(index)); });
    });
    // Draws the current choice on the new button; storing the same fish again changes nothing.
    ChangePlayableFish(levelData->playableFishName);
}

void TestLevelController::ChangePlayableFish(PlayableFishName fish) {
    levelData->playableFishName = fish;
    Tools::ShowPicture(*playableFishImg, engine::NameOf(fish), PlayerSprite(fish));
}

int& TestLevelController::BackgroundIndex() const {
    // Returns a reference so that ChangeBackground can write through it into whichever stage
    // stageMode names.
    return OfStage<int>([](auto& stage) -> auto& { return stage.backgroundIndex; });
}

void TestLevelController::AddBackgroundChoice(Object& row) {
    // One button is kept per mode, because the page's own still exists while a bonus or boss panel
    // shows another.
    backgroundImg[stageMode] = Tools::AddPicture(row, "Background", [this] {
        std::vector<Picture> seas;
        // The size before the push is the index this sprite will get, so the names start at "Sea
        // 0" and match those ChangeBackground shows.
        for (const auto& sprite : backgroundSprites) seas.push_back({SeaName(seas.size()), sprite});
        ShowPicker("Background", seas, [this](int index) { ChangeBackground(index); });
    });
    ChangeBackground(BackgroundIndex());
}

void TestLevelController::ChangeBackground(int bgIndex) {
    BackgroundIndex() = bgIndex;
    // The index is stored even if no sprite has it, and only the picture stays as it was. With 4
    // sprites, index 3 shows "Sea 3" and index 4 leaves the button alone.
    if (bgIndex < 0 || bgIndex >= std::ssize(backgroundSprites)) return;
    Tools::ShowPicture(*backgroundImg.at(stageMode), SeaName(bgIndex), backgroundSprites[bgIndex]);
}

void TestLevelController::ShowMenuFishPanel(int lv) {
    const auto changeFish = [this](FishName fish) { ChangeMenuFish(fish); };
    if (stageMode == StageMode::BossStage) {
        // The boss icon has no stored colour, hence the null handler. currentLv is left as it is,
        // since no growth level is involved.
        return ShowFishPicker(*page, {FishUse::Single, levelData->bossStageData.menuFish_Boss, changeFish, nullptr});
    }
    currentLv = lv;
    ShowFishPicker(*page, {FishUse::Single, levelData->menuFishes.at(lv - 1), changeFish,
                           [this](int color) { ChangeMenuFishColor(color); }});
}

void TestLevelController::ChangeMenuFish(FishName fish) {
    if (stageMode == StageMode::BossStage) {
        levelData->bossStageData.menuFish_Boss = fish;
        return ShowFish(*menuFishBossImg, fish, 0);
    }
    const int index = currentLv - 1;
    levelData->menuFishes.at(index) = fish;
    ShowFish(*menuFishButtons.at(index), fish, levelData->menuFishColor.at(index));
}

// Needs no boss case, because the boss icon's picker is given no colour handler.
void TestLevelController::ChangeMenuFishColor(int color) {
    const int index = currentLv - 1;
    levelData->menuFishColor.at(index) = color;
    ShowFish(*menuFishButtons.at(index), levelData->menuFishes.at(index), color);
}

void TestLevelController::AddFishList(const FishDataList& fishList) {
    for (const auto& fish : fishList) AddFishRow(fish);
    AddButton(*stagePanel->buttons, "Add fish", [this] { AddNewFishInfo(); });
    AddButton(*stagePanel->buttons, "Add school", [this] { AddNewFishSchoolInfo(); });
}

void TestLevelController::AddFishRow(std::shared_ptr<FishData> fish) {
    stagePanel->AddRow().Add<TestingFishInfo>().Init(std::move(fish), *this);
}

void TestLevelController::AddRequirementRow(std::shared_ptr<FishData> fish, int count) {
    stagePanel->AddRow().Add<TestingRequirementFishInfo>().Init(std::move(fish), count, *this);
}

// The new rule is known only to its row at first; it joins the stage's list when a save collects
// the rows through ReadFishList.
void TestLevelController::AddNewFishInfo() { AddFishRow(std::make_shared<FishData>()); }

void TestLevelController::AddNewFishSchoolInfo() {
    constexpr int schools = 2;
    AddFishRow(std::make_shared<FishData>(schools));
}

void TestLevelController::ShowFishPanel(TestingFishRow& fishInfo) {
    // Set before the picker opens, because ChangeFish and ChangeFishColor act on the row named
    // here.
    currentFishInfo = fishInfo;
    const FishData& rule = *fishInfo.fishData;
    // The number alone makes a rule a school: maxSchoolNumber 2 opens the school picker, 0 the one
    // for single fish.
    ShowFishPicker(*page, {rule.maxSchoolNumber > 0 ? FishUse::School : FishUse::Single, rule.fishName,
                           [this](FishName fish) { ChangeFish(fish); }, [this](int color) { ChangeFishColor(color); }});
}

FishDataList TestLevelController::ReadFishList() const {
    FishDataList fishList;
    // Collects rows by component type, so the goal rows that share the boss panel are left for
    // SaveBossStagePanel.
    for (const auto& row : stagePanel->rows->GetAllInChildren<TestingFishInfo>())
        fishList.push_back(row->GetFishData());
    return fishList;
}

Form& TestLevelController::OpenStagePanel(const std::string& title, StageMode mode) {
    // The old panel's close handler sets stageMode to NormalStage, so it must run before the new
    // mode is stored. In the other order, going from the bonus to the boss stage would leave the
    // boss panel editing the level itself.
    if (stagePanel) stagePanel->Close();
    stageMode = mode;
    stagePanel = page->Open(title);
    stagePanel->OnClose([this] { stageMode = StageMode::NormalStage; });
    return *stagePanel;
}

void TestLevelController::ShowGrowthStagePanel(int lv) {
    currentLv = lv;
    Form& form = OpenStagePanel("Growth stage " + std::to_string(lv), StageMode::NormalStage);
    form.fields.Add(form.AddRow("Points to grow"), "Goal", levelData->lvMaxPoint.at(lv - 1));
    AddFishList(levelData->fishList.at(lv - 1));
    form.OnSave([this] { SaveGrowthStagePanel(); });
}

void TestLevelController::SaveGrowthStagePanel() {
    stagePanel->fields.Read();
    // The rows replace the whole list and are not merged into it, so a rule without a row drops
    // out.
    levelData->fishList.at(currentLv - 1) = ReadFishList();
}

void TestLevelController::ShowBonusStagePanel() {
    BonusStageData& stage = levelData->bonusStageData;
    Form& form = OpenStagePanel("Bonus stage", StageMode::BonusStage);
    Object& general = form.AddRow("Stage");
    AddBackgroundChoice(general);
    form.fields.Add(general, "At growth", stage.levelIndex);
    form.fields.Add(general, "Seconds", stage.timeLimit);
    AddStageButtons(form);
    AddFishList(stage.fishList);
    form.OnSave([this] { SaveBonusStagePanel(); });
}

void TestLevelController::SaveBonusStagePanel() {
    stagePanel->fields.Read();
    levelData->bonusStageData.fishList = ReadFishList();
}

void TestLevelController::ShowBossStagePanel() {
    BossStageData& stage = levelData->bossStageData;
    Form& form = OpenStagePanel("Boss stage", StageMode::BossStage);
    Object& general = form.AddRow("Stage");
    // The toggle is not bound to the stage as the number fields are, so it is kept in a member for
    // SaveBossStagePanel to read.
    bossStageAvailableToggle = Tools::AddToggle(general, "Available", stage.bossStageAvailable);
    AddBackgroundChoice(general);
    // The level passed here has no effect, as ShowMenuFishPanel ignores it in the boss stage.
    menuFishBossImg = Tools::AddPicture(general, "Boss icon", [this] { ShowMenuFishPanel(currentLv); });
    ChangeMenuFish(stage.menuFish_Boss);
    form.fields.Add(general, "Stars", stage.requirementStarBubbleNumber);
    form.fields.Add(general, "Pearls", stage.requirementPearlNumber);
    AddStageButtons(form);

    const auto& counts = stage.requirementFishNumberList;
    for (std::size_t i = 0; i < stage.requirementFishList.size(); ++i) {
        // Goals and counts are parallel lists, and a goal without a count gets 1: three goals with
        // counts 5 and 2 show 5, 2 and 1.
        AddRequirementRow(stage.requirementFishList[i], i < counts.size() ? counts[i] : 1);
    }
    AddButton(*form.buttons, "Add goal", [this] { AddNewBossStageRequirementFishInfo(); });
    AddFishList(stage.fishList);
    form.OnSave([this] { SaveBossStagePanel(); });
}

void TestLevelController::SaveBossStagePanel() {
    const auto goals = stagePanel->rows->GetAllInChildren<TestingRequirementFishInfo>();
    // Every count is tested before the first change, so a refusal leaves the stage as it was. With
    // no goal rows the test passes and the save goes ahead.
    if (!std::ranges::all_of(goals, [](const auto& goal) { return goal->GetFishNumber().has_value(); })) {
        return stagePanel->Refuse("Every count must be a whole number.");
    }
    BossStageData& stage = levelData->bossStageData;
    // The loop below appends, so the old goals must go first. Reading the fields after the reset
    // makes the typed stars and pearls hold, whatever the reset clears.
    stage.ResetRequirementList();
    stagePanel->fields.Read();
    stage.bossStageAvailable = bossStageAvailableToggle->isOn();
    stage.fishList = ReadFishList();
    for (const auto& goal : goals) {
        stage.requirementFishList.push_back(goal->GetFishData());
        // The test above has ruled out a missing count, so the 0 is never used. Fish and count are
        // added in the same pass to keep their positions matched.
        stage.AddRequirementFishNumber(goal->GetFishNumber().value_or(0));
    }
}

void TestLevelController::SaveData() {
    // Text typed on the page may not have reached the level yet, so it is read before the level is
    // handed over.
    page->fields.Read();
    Store().SetTestingLevel(levelData);
    GameData::levelData = levelData;
}

void TestLevelController::_BackButton() {
    // levelData is null when OnFirstFrame found no controller, and then there is nothing to save
    // and no store to save it in.
    if (levelData) SaveData();
    GameManager::LoadScene(SceneName::NewGameMap);
}

void TestLevelController::_TestLevelButton() {
    SaveData();
    GameManager::LoadScene(SceneName::GameplayScene);
}

void TestLevelController::_ResetButton() {
    Store().ResetTestingLevel();
    // Fetches the level again and rebuilds the page without reading the fields first, so typed
    // text is not carried over.
    ShowLevel();
}

}  // namespace Gulpa
