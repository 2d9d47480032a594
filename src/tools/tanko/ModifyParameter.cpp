#include "tools/tanko/ModifyParameter.h"

#include <map>

#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "data/testing/TestingController.h"
#include "engine/content/Schema.h"
#include "engine/core/Strings.h"
#include "tanko/aliens/DravolothSeparatedHead.h"
#include "tanko/aliens/Pizza.h"
#include "tanko/aliens/Projectile.h"
#include "tanko/level/Pet_Fish.h"
#include "tanko/level/items/Bullet.h"
#include "tanko/pets/Ball.h"
#include "tanko/pets/Bomb_AttackAlien.h"

namespace Tanko {

using Testing::TestingData;
using Tools::AddButton;
using Tools::Form;

namespace {

constexpr int levelsPerTank = Testing::TestingParameter::levelsPerTank;

template <class Tuned>
Parameters ValuesOf(const Template& original) {
    return original->Get<Tuned>()->GetParameter();
}

/// Where an item's values come from and go to.
struct ItemAccess {
    Parameters (*original)(const Template&);
    const Parameters& (TestingData::*get)() const;
    void (TestingData::*set)(Parameters);
};

constexpr std::array<ItemAccess, 8> itemAccess{{
    {ValuesOf<Projectile>, &TestingData::GetParameter_Missile, &TestingData::SetParameter_Missile},
    {ValuesOf<Projectile>, &TestingData::GetParameter_EnergyBall, &TestingData::SetParameter_EnergyBall},
    {ValuesOf<Pizza>, &TestingData::GetParameter_Pizza, &TestingData::SetParameter_Pizza},
    {ValuesOf<Bullet>, &TestingData::GetParameter_Bullet, &TestingData::SetParameter_Bullet},
    {ValuesOf<Bomb_AttackAlien>, &TestingData::GetParameter_BombAttackAlien,
     &TestingData::SetParameter_BombAttackAlien},
    {ValuesOf<Ball>, &TestingData::GetParameter_Ball, &TestingData::SetParameter_Ball},
    {ValuesOf<Projectile>, &TestingData::GetParameter_EnergyBallLv2, &TestingData::SetParameter_EnergyBallLv2},
    {ValuesOf<DravolothSkillEffect>, &TestingData::GetParameter_DravolothSkillEffect,
     &TestingData::SetParameter_DravolothSkillEffect},
}};

/// One kind that a Collect level asks for, and the field of its count.
struct GoalField {
    int level;
    int kind;
    Ref<engine::TextField> count;
};

/// The goals by level from 1, or nothing when a count does not parse.
std::optional<std::map<int, Testing::CollectGoal>> ReadGoals(const std::vector<GoalField>& fields) {
    std::map<int, Testing::CollectGoal> goals;
    for (const GoalField& field : fields) {
        const auto count = engine::ParseInt(field.count->text());
        if (!count) return std::nullopt;
        Testing::CollectGoal& goal = goals.try_emplace(field.level, 2).first->second;
        goal[0].push_back(field.kind);
        goal[1].push_back(*count);
    }
    return goals;
}

}  // namespace

void ModifyParameter::Describe(Schema<ModifyParameter>& schema) {
    ENGINE_FIELDS(schema, page, aliens, pets, items, krovax_f1, krovax_f2, dravolothSeparatedHead);
}

void ModifyParameter::OnFirstFrame() {
    Object& buttons = *page->buttons;
    AddButton(buttons, "Main menu", [this] { _MainMenu(); });
    if (!TestingController::instance) return;
    testingData = TestingController::instance->testingData.get();
    AddButton(buttons, "Aliens", [this] { _Alien(); });
    AddButton(buttons, "Pets", [this] { _Pet(); });
    AddButton(buttons, "Items", [this] { _Item(); });
    AddButton(buttons, "Tanks", [this] { _Tank(); });
    AddButton(buttons, "Reset values", [this] { _ResetSetting(); });
    _Alien();
}

void ModifyParameter::_MainMenu() { GameManager::LoadScene(SceneName::MainMenu); }

Object& ModifyParameter::NewTab() {
    constexpr int buttonsPerRow = 6;
    page->Clear();
    return page->AddGrid(buttonsPerRow);
}

template <class Enum>
void ModifyParameter::ShowTab(std::size_t count, void (ModifyParameter::*showPanel)(Enum)) {
    Object& tab = NewTab();
    for (std::size_t i = 0; i < count; ++i) {
        const auto value = static_cast<Enum>(i);
        AddButton(tab, std::string(engine::NameOf(value)), [this, showPanel, value] { (this->*showPanel)(value); });
    }
}

void ModifyParameter::_Alien() { ShowTab(aliens.size(), &ModifyParameter::_ShowAlienInfoPanel); }
void ModifyParameter::_Pet() { ShowTab(pets.size(), &ModifyParameter::_ShowPetInfoPanel); }
void ModifyParameter::_Item() { ShowTab(items.size(), &ModifyParameter::_ShowItemInfoPanel); }

void ModifyParameter::_Tank() {
    Object& tab = NewTab();
    for (int tank = 1; tank <= GameData::maxTank; ++tank) {
        AddButton(tab, "Adventure " + std::to_string(tank), [this, tank] { _ShowTankInfoPanel(tank); });
    }
    for (int tank = 1; tank <= GameData::maxTank_CollectMode; ++tank) {
        AddButton(tab, "Collect " + std::to_string(tank), [this, tank] { _ShowCollectModeItemQuanlityPanel(tank); });
    }
}

void ModifyParameter::ShowPanel(std::string_view title, const std::vector<Section>& sections) {
    Form& form = page->Open(std::string(title));
    std::vector<Tools::ArrayFields> arrays;
    for (const Section& section : sections) {
        if (!section.heading.empty()) Tools::AddLabel(*form.rows, section.heading);
        arrays.push_back(form.AddArray(section.labels, Tools::Overlaid(section.original, section.stored)));
    }
    form.OnSave([sections, arrays] {
        for (std::size_t i = 0; i < sections.size(); ++i) sections[i].store(arrays[i].Read(keepParameter));
    });
}

ModifyParameter::Section ModifyParameter::KrovaxSection(int level, const Template& krovax) const {
    const bool isWhole = krovax == aliens.front();
    return {"Level " + std::to_string(level), isWhole ? LabelsOf(EnemyName::Krovax) : LabelsOfSplitKrovax(),
            ValuesOf<Enemies>(krovax), testingData->GetParameter_Krovax(level),
            [this, level](Parameters values) { testingData->SetParameter_Krovax(level, std::move(values)); }};
}

void ModifyParameter::_ShowAlienInfoPanel(EnemyName alien) {
    const Template& original = aliens.at(engine::Index(alien));
    if (alien == EnemyName::Krovax) {
        return ShowPanel("Krovax",
                         {KrovaxSection(3, original), KrovaxSection(2, krovax_f1), KrovaxSection(1, krovax_f2)});
    }
    std::vector<Section> sections{
        {"", LabelsOf(alien), ValuesOf<Enemies>(original), testingData->GetParameter(alien),
         [this, alien](Parameters values) { testingData->SetParameter(alien, std::move(values)); }}};
    if (alien == EnemyName::Dravoloth) {
        sections.push_back({"Separated head", LabelsOfSeparatedHead(), ValuesOf<Enemies>(dravolothSeparatedHead),
                            testingData->GetParameter_DravolothSeparatedHead(), [this](Parameters values) {
                                testingData->SetParameter_DravolothSeparatedHead(std::move(values));
                            }});
    }
    ShowPanel(engine::NameOf(alien), sections);
}

void ModifyParameter::_ShowPetInfoPanel(PetName pet) {
    ShowPanel(engine::NameOf(pet),
              {{"", LabelsOf(pet), ValuesOf<Pet_Fish>(pets.at(engine::Index(pet))), testingData->GetParameter(pet),
                [this, pet](Parameters values) { testingData->SetParameter(pet, std::move(values)); }}});
}

void ModifyParameter::_ShowItemInfoPanel(TunableItem item) {
    const ItemAccess access = itemAccess.at(engine::Index(item));
    ShowPanel(engine::NameOf(item),
              {{"", LabelsOf(item), access.original(items.at(engine::Index(item))), (testingData->*access.get)(),
                [this, access](Parameters values) { (testingData->*access.set)(std::move(values)); }}});
}

void ModifyParameter::_ShowTankInfoPanel(int tank) {
    const ParameterRows original = GameData::GetParameter_LevelData(tank);
    Form& form = page->Open("Adventure tank " + std::to_string(tank) + ", by level");
    const auto prices =
        form.AddArrayRow("Egg price", Tools::Overlaid(original.at(0), testingData->GetParameter_EggPrice(tank)));
    const auto rewards =
        form.AddArrayRow("Ad reward", Tools::Overlaid(original.at(1), testingData->GetParameter_AdsRewardMoney(tank)));

    Ref<engine::TextField> finalBoss;
    if (tank == GameData::finalBossTank) {
        const int stored = testingData->GetParameter_FinalBossLevel();
        const int reward = stored >= 0 ? stored : engine::ToInt(GameData::GetParameter_FinalBossLevel());
        finalBoss = Tools::AddField(form.AddRow("Final boss's ad reward"), "Final boss", "", std::to_string(reward));
    }
    form.OnSave([=, this] {
        testingData->SetParameter_EggPrice(tank, prices.Read(0));
        testingData->SetParameter_AdsRewardMoney(tank, rewards.Read(0));
        if (finalBoss) testingData->SetParameter_FinalBossLevel(engine::ParseInt(finalBoss->text()).value_or(-1));
    });
}

void ModifyParameter::_ShowCollectModeItemQuanlityPanel(int tank) {
    Form& form = page->Open("Collect tank " + std::to_string(tank));
    std::vector<GoalField> fields;
    for (int level = 1; level <= levelsPerTank; ++level) {
        Testing::CollectGoal goal = testingData->GetParameter_CollectModeItemQuanlity(tank, level);
        if (goal.size() < 2) goal = GameData::GetParameter_CollectModeItemQuanlity(tank, level);
        const std::string name = std::to_string(tank) + "-" + std::to_string(level);
        Object& row = form.AddRow(name);
        for (std::size_t i = 0; i < std::min(goal[0].size(), goal[1].size()); ++i) {
            const std::string kind(engine::NameOf(static_cast<MoneyType>(goal[0][i])));
            fields.push_back({level, goal[0][i], Tools::AddField(row, name, kind, std::to_string(goal[1][i]))});
        }
    }
    form.OnSave([this, &form, tank, fields] {
        const auto goals = ReadGoals(fields);
        if (!goals) return form.Refuse("Every count must be a whole number.");
        for (const auto& [level, goal] : *goals) testingData->SetParameter_CollectModeItemQuanlity(tank, level, goal);
    });
}

}  // namespace Tanko
