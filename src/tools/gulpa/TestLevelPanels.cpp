/*
 * Fills the panels for what the level, its bonus stage and its boss stage have in common: oysters,
 * bubbles, mines, and predators or bosses. Handlers look up the record that stageMode names at the
 * moment they run, so the mode must stay the same from the opening of a panel to its save. Typed
 * numbers wait in the form until the save, and bubble and mine rows replace their list as a whole,
 * while toggles and picked fish change the record straight away. Bosses go one step deeper, from a
 * panel of slots to a panel for the boss in currentBossFishData.
 */
#include "data/Repair.h"
#include "engine/content/Schema.h"
#include "engine/core/Strings.h"
#include "gulpa/stage/PrefabManager.h"
#include "gulpa/stage/Services.h"
#include "tools/gulpa/FishPicker.h"
#include "tools/gulpa/TestLevelController.h"

namespace Gulpa {

using engine::Object;
using Tools::AddButton;
using Tools::Form;

OysterData& TestLevelController::Oysters() const {
    // The `auto&` return type hands back the member itself; plain `auto` would make a temporary,
    // which OfStage could not return as a reference.
    return OfStage<OysterData>([](auto& stage) -> auto& { return stage.oysterData; });
}

std::vector<BubbleData>& TestLevelController::Bubbles() const {
    return OfStage<std::vector<BubbleData>>([](auto& stage) -> auto& { return stage.bubbleList; });
}

std::vector<BombData>& TestLevelController::Bombs() const {
    return OfStage<std::vector<BombData>>([](auto& stage) -> auto& { return stage.bombList; });
}

AlertFishData& TestLevelController::AlertFish() const {
    // A boss stage has a list of bosses, so the one whose panel is open is meant, and
    // currentBossFishData must be set by then. OfStage still compiles the lambda below for
    // BossStageData, so that type needs an _alertFishData member although this path does not reach
    // it.
    if (stageMode == StageMode::BossStage) return *currentBossFishData;
    return OfStage<AlertFishData>([](auto& stage) -> auto& { return *stage._alertFishData; });
}

void TestLevelController::AddStageButtons(const Form& form) {
    Object& row = form.AddRow("In the water");
    AddButton(row, "Oysters", [this] { ShowOysterPanel(); });
    AddButton(row, "Bubbles", [this] { ShowBubbleListPanel(); });
    AddButton(row, "Mines", [this] { ShowBombListPanel(); });
    // Decided when the row is built, so stageMode must already be set; OpenStagePanel does that
    // before the bonus and boss panels call this.
    if (stageMode == StageMode::BossStage) {
        AddButton(row, "Bosses", [this] { ShowBossFishPanel(); });
    } else {
        AddButton(row, "Predator", [this] { ShowAlertFishSettingPanel(); });
    }
}

void TestLevelController::ShowOysterPanel() {
    OysterData& oysters = Oysters();
    oysterPanel = page->Open("Oysters");
    Form& form = *oysterPanel;
    Object& places = form.AddRow("Places");
    for (int i = 0; i < std::ssize(oysters.oysterPos); ++i) {
        engine::Toggle& place = Tools::AddToggle(places, "Place " + std::to_string(i + 1), oysters.oysterPos[i]);
        // ChangeOysterPos flips the stored flag without looking at the toggle, so the two stay in
        // step only because they start out equal. The handler is added after the toggle has its
        // starting value.
        place.onChanged.Add([this, i] { ChangeOysterPos(i); });
    }
    Object& seconds = form.AddRow("Seconds");
    form.fields.Add(seconds, "Min open", oysters.openDuration_Min);
    form.fields.Add(seconds, "Max open", oysters.openDuration_Max);
    form.fields.Add(seconds, "Min shut", oysters.closeDuration_Min);
    form.fields.Add(seconds, "Max shut", oysters.closeDuration_Max);
    // Only the level's own chances can be edited; the bonus and boss panels leave the row out.
    if (stageMode == StageMode::NormalStage) {
        Object& rates = form.AddRow("Chances, cheapest first");
        int number = 0;
        // Taken by reference, so each field is bound to the stored rate and not to a copy. The
        // increment comes before the use, so the captions start at "Pearl 1".
        for (float& rate : oysters.itemAppearRate) form.fields.Add(rates, "Pearl " + std::to_string(++number), rate);
    }
    form.OnSave([this] { SaveOysterPanel(); });
}

void TestLevelController::ShowBubbleListPanel() {
    bubbleListPanel = page->Open("Bubbles");
    for (const BubbleData& rule : Bubbles()) AddBubbleRow(rule);
    AddButton(*bubbleListPanel->buttons, "Add bubbles", [this] { AddNewBubbleInfo(); });
    bubbleListPanel->OnSave([this] { SaveBubbleListPanel(); });
}

void TestLevelController::AddBubbleRow(const BubbleData& rule) {
    bubbleListPanel->AddRow().Add<TestingBubbleInfo>().Init(rule, *this);
}

void TestLevelController::ShowBubblePanel(TestingBubbleInfo& bubbleInfo) {
    // Names the row that ChangeBubble will change once a bubble is picked.
    currentBubbleInfo = bubbleInfo;
    std::vector<Picture> bubbles;
    for (const auto bubble : engine::ValuesOf<BubbleName>()) {
        bubbles.push_back({std::string(engine::NameOf(bubble)), GetBubbleSprite(bubble)});
    }
    // The position in the list is cast to the enum, so BubbleName must count up from 0 without
    // gaps.
    ShowPicker("Pick a bubble", bubbles, [this](int index) { ChangeBubble(static_cast<BubbleName>(index)); });
}

void TestLevelController::SaveBubbleListPanel() {
    // The list is emptied before the rows are read, so a row must hold its own BubbleData and not
    // refer into this list. A panel without rows leaves an empty list.
    Bubbles().clear();
    for (const auto& row : bubbleListPanel->rows->GetAllInChildren<TestingBubbleInfo>()) {
        Bubbles().push_back(row->GetBubbleData());
    }
}

void TestLevelController::ShowBombListPanel() {
    bombListPanel = page->Open("Mines");
    for (const BombData& rule : Bombs()) AddBombRow(rule);
    AddButton(*bombListPanel->buttons, "Add mines", [this] { AddNewBombInfo(); });
    bombListPanel->OnSave([this] { SaveBombListPanel(); });
}

void TestLevelController::AddBombRow(const BombData& rule) {
    bombListPanel->AddRow().Add<TestingBombInfo>().Init(rule);
}

void TestLevelController::SaveBombListPanel() {
    // Clearing first keeps the old rules from being doubled, as each of them already has a row
    // from ShowBombListPanel.
    Bombs().clear();
    for (const auto& row : bombListPanel->rows->GetAllInChildren<TestingBombInfo>()) {
        Bombs().push_back(row->GetBombData());
    }
}

Object& TestLevelController::AddAlertFishRow(Form& form) {
    constexpr engine::Vec2 normalWaits{10, 15}, specialWaits{8, 10};
    // The bonus and boss stages share the shorter waits.
    const engine::Vec2 usualWaits = stageMode == StageMode::NormalStage ? normalWaits : specialWaits;
    Object& row = form.AddRow("Fish");
    AlertFishData& fish = AlertFish();
    alertFishImg = Tools::AddPicture(row, "Predator kind", [this] {
        ShowFishPicker(*page,
                       {FishUse::Predator, AlertFish().fishName, [this](FishName kind) { ChangeAlertFish(kind); },
                        [this](int color) { ChangeAlertFishColor(color); }});
    });
    // Draws the kind on the button just made, so alertFishImg has to be assigned first.
    ChangeAlertFish(fish.fishName);
    form.fields.Add(row, "Bottom", fish.limitY_Min);
    form.fields.Add(row, "Top", fish.limitY_Max);
    const auto addWait = [&](const std::string& caption, float& seconds, float usual) {
        // Only the text is replaced, so a usual wait enters the record when the form is read, not
        // on opening. Stored waits of 0 and 12 show as 8 and 12 in a boss stage, and as 10 and 12
        // in the level itself. `seconds` refers to the record's own member, so the field stays
        // bound to it after this lambda returns.
        form.fields.Add(row, caption, seconds).SetText(engine::ToText(seconds > 0 ? seconds : usual));
    };
    addWait("Min wait", fish.appearDuration_Min, usualWaits.x);
    addWait("Max wait", fish.appearDuration_Max, usualWaits.y);
    return row;
}

void TestLevelController::ChangeAlertFish(FishName fish) {
    AlertFish().fishName = fish;
    // The stored colour is kept when the kind changes, just as ChangeAlertFishColor keeps the
    // kind.
    ShowFish(*alertFishImg, fish, AlertFish().fishColor);
}

void TestLevelController::ChangeAlertFishColor(int color) {
    AlertFish().fishColor = color;
    ShowFish(*alertFishImg, AlertFish().fishName, color);
}

void TestLevelController::ShowAlertFishSettingPanel() {
    alertFishSettingPanel = page->Open("Predator");
    Form& form = *alertFishSettingPanel;
    // AddAlertFishRow returns its row so that the caller can append a field of its own: the
    // largest number here, the health for a boss.
    form.fields.Add(AddAlertFishRow(form), "Most", AlertFish().maxNumber);
    form.OnSave([this] { SaveAlertFishSettingPanel(); });
}

void TestLevelController::ShowBossFishPanel() {
    constexpr std::size_t slots = 3;
    auto& bosses = levelData->bossStageData.bossFishList;
    // Grows the list to three slots but never shrinks it: 1 boss becomes 3 entries, 5 stay 5. New
    // entries are empty until MakeIfAbsent fills them, which must happen before ShowBossSlots
    // dereferences each one.
    bosses.resize(std::max(slots, bosses.size()));
    for (auto& boss : bosses) MakeIfAbsent(boss);

    bossFishPanel = page->Open("Bosses", "Done");
    // Each boss's own panel saves its fields, so this panel has work only on closing, when the
    // health values are in.
    bossFishPanel->OnClose([this] { SaveBossFishPanel(); });
    ShowBossSlots();
}

void TestLevelController::ShowBossSlots() {
    // Runs again whenever a boss's panel closes, so it clears the old slots first to avoid a
    // second row.
    bossFishPanel->Clear();
    Object& row = bossFishPanel->AddRow();
    const auto& bosses = levelData->bossStageData.bossFishList;
    for (int i = 0; i < std::ssize(bosses); ++i) {
        const std::string name = "Boss " + std::to_string(i + 1);
        engine::Button& slot = Tools::AddPicture(row, name, [this, i] { ShowBossFishSettingPanel(i); });
        Tools::ShowPicture(slot, name, GetFishSprite(bosses[i]->fishName),
                           Prefabs().GetFishMaterial(bosses[i]->fishColor));
    }
}

void TestLevelController::ShowBossFishSettingPanel(int index) {
    // Must come before AddAlertFishRow, which reaches the boss through AlertFish(). The shared
    // pointer also keeps the record alive while the fields refer to it.
    currentBossFishData = levelData->bossStageData.bossFishList.at(index);
    BossFishData& boss = *currentBossFishData;
    bossFishSettingPanel = page->Open("Boss");
    Form& form = *bossFishSettingPanel;
    Tools::Fields& fields = form.fields;
    fields.Add(AddAlertFishRow(form), "Health", boss.maxHp);

    Object& anger = form.AddRow("Anger");
    fields.Add(anger, "Seconds", boss.angryDuration);
    fields.Add(anger, "Top level", boss.angryMaxLv);
    fields.Add(anger, "Speed", boss.chaseSpeed_AngryMode);

    Object& poison = form.AddRow("Poison");
    fields.Add(poison, "Seconds", boss.poisonedDuration);
    fields.Add(poison, "Doses", boss.poisonMaxNumber);

    Object& health = form.AddRow("Health lost to a");
    fields.Add(health, "Puffer", boss.pufferFishDamage_Hp);
    fields.Add(health, "Mine", boss.bombDamage_Hp);
    fields.Add(health, "Bite", boss.bittenDamage_Hp);

    Object& bars = form.AddRow("Seconds off its bar for a");
    fields.Add(bars, "Puffer", boss.pufferFishDamage_AngryBar);
    fields.Add(bars, "Mine", boss.bombDamage_AngryBar);
    // The bite counts against the poison bar, while the puffer and the mine in the same row count
    // against the anger bar.
    fields.Add(bars, "Bite", boss.bittenDamage_PoisonBar);
    form.OnSave([this] { SaveBossFishSettingPanel(); });
    form.OnClose([this] { ShowBossSlots(); });  // A picked kind holds even after Cancel.
}

}  // namespace Gulpa
