#include "data/Repair.h"
#include "engine/content/Schema.h"
#include "engine/core/Strings.h"
#include "gulpa/stage/PrefabManager.h"
#include "gulpa/stage/Services.h"
#include "tools/gulpa/FishPicker.h"
#include "tools/gulpa/LevelRows.h"
#include "tools/gulpa/TestLevelController.h"

namespace Gulpa {

using engine::Object;
using Tools::AddButton;
using Tools::Form;

void TestLevelController::ShowOysterPanel(OysterData& oysters, StageMode stageMode) {
    Form& form = page->Open("Oysters");
    Object& places = form.AddRow("Places");
    for (std::size_t i = 0; i < oysters.oysterPos.size(); ++i) {
        engine::Toggle& place = Tools::AddToggle(places, "Place " + std::to_string(i + 1), oysters.oysterPos[i]);
        place.onChanged.Add([&oysters, &place, i] { oysters.oysterPos[i] = place.isOn(); });
    }
    Object& seconds = form.AddRow("Seconds");
    form.fields.Add(seconds, "Min open", oysters.openDuration_Min);
    form.fields.Add(seconds, "Max open", oysters.openDuration_Max);
    form.fields.Add(seconds, "Min shut", oysters.closeDuration_Min);
    form.fields.Add(seconds, "Max shut", oysters.closeDuration_Max);
    if (stageMode == StageMode::NormalStage) {
        Object& rates = form.AddRow("Chances, cheapest first");
        int number = 0;
        for (float& rate : oysters.itemAppearRate) form.fields.Add(rates, "Pearl " + std::to_string(++number), rate);
    }
    form.OnSave([] {});
}

void TestLevelController::ShowBubbleListPanel(std::vector<BubbleData>& bubbleList) {
    Form& form = page->Open("Bubbles");
    const auto add = [&form](const BubbleData& rule) { form.AddRow().Add<TestingBubbleInfo>().Init(rule, form); };
    for (const BubbleData& rule : bubbleList) add(rule);
    AddButton(*form.buttons, "Add bubbles", [add] { add({}); });
    form.OnSave([&form, &bubbleList] {
        bubbleList.clear();
        for (const auto& row : form.rows->GetAllInChildren<TestingBubbleInfo>()) {
            bubbleList.push_back(row->GetBubbleData());
        }
    });
}

void TestLevelController::ShowBombListPanel(std::vector<BombData>& bombList) {
    Form& form = page->Open("Mines");
    const auto add = [&form](const BombData& rule) { form.AddRow().Add<TestingBombInfo>().Init(rule); };
    for (const BombData& rule : bombList) add(rule);
    AddButton(*form.buttons, "Add mines", [add] { add({}); });
    form.OnSave([&form, &bombList] {
        bombList.clear();
        for (const auto& row : form.rows->GetAllInChildren<TestingBombInfo>()) bombList.push_back(row->GetBombData());
    });
}

Object& TestLevelController::AddAlertFishRow(Form& form, AlertFishData& fish, StageMode stageMode) {
    constexpr engine::Vec2 normalWaits{10, 15}, specialWaits{8, 10};
    const engine::Vec2 usualWaits = stageMode == StageMode::NormalStage ? normalWaits : specialWaits;
    Object& row = form.AddRow("Fish");
    AddFishButton(form, row, "Predator kind", FishUse::Predator, fish.fishName, &fish.fishColor);
    form.fields.Add(row, "Bottom", fish.limitY_Min);
    form.fields.Add(row, "Top", fish.limitY_Max);
    const auto addWait = [&](const std::string& caption, float& seconds, float usual) {
        form.fields.Add(row, caption, seconds).SetText(engine::ToText(seconds > 0 ? seconds : usual));
    };
    addWait("Min wait", fish.appearDuration_Min, usualWaits.x);
    addWait("Max wait", fish.appearDuration_Max, usualWaits.y);
    return row;
}

void TestLevelController::ShowAlertFishSettingPanel(AlertFishData& fish, StageMode stageMode) {
    Form& form = page->Open("Predator");
    form.fields.Add(AddAlertFishRow(form, fish, stageMode), "Most", fish.maxNumber);
    form.OnSave([] {});
}

void TestLevelController::ShowBossFishPanel() {
    constexpr std::size_t slots = 3;
    BossStageData& stage = levelData->bossStageData;
    stage.bossFishList.resize(std::max(slots, stage.bossFishList.size()));

    Form& form = page->Open("Bosses", "Done");
    form.OnClose([&stage] { stage.SetBossFishMaxHp(); });
    Object& row = form.AddRow();
    for (auto& boss : stage.bossFishList) {
        MakeIfAbsent(boss);
        const std::string name = "Boss " + std::to_string(row.childCount() + 1);
        engine::Button& slot = Tools::AddPicture(row, name, [] {});
        const auto show = [&slot, name, boss] {
            Tools::ShowPicture(slot, name, GetFishSprite(boss->fishName), Prefabs().GetFishMaterial(boss->fishColor));
        };
        show();
        slot.onClick.Add([this, boss, show] { ShowBossFishSettingPanel(*boss).OnClose(show); });
    }
}

Form& TestLevelController::ShowBossFishSettingPanel(BossFishData& boss) {
    Form& form = page->Open("Boss");
    Tools::Fields& fields = form.fields;
    fields.Add(AddAlertFishRow(form, boss, StageMode::BossStage), "Health", boss.maxHp);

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
    fields.Add(bars, "Bite", boss.bittenDamage_PoisonBar);
    form.OnSave([] {});
    return form;
}

}  // namespace Gulpa
