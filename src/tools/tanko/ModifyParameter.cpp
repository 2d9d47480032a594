/*
 * Lets a developer pick an alien, pet, item or tank, edit its numbers and store them in the
 * testing data. A tab's button calls a show method, which opens a panel with the matching save
 * method as its handler and fills it with the original values overlaid by the stored ones. Saving
 * reads the fields back by position or level, so each save method has to mirror the order in which
 * its show method added them. The field members describe the one open panel and are reused by the
 * next. testingData must be set before a panel is shown.
 */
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

namespace {

constexpr int levelsPerTank = Testing::TestingParameter::levelsPerTank;
constexpr int topKrovaxLevel = 3;

// Has the same signature for every class it is made for, which lets itemAccess hold it as a plain
// function pointer.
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

// Rows follow the order of TunableItem, whose index picks one: index 3, GunShot, is the Bullet
// row. Several rows read a Projectile, so the class alone does not tell the items apart; the
// getter and setter do. A new item needs a row here, a template at the same index in items and a
// label list in ParameterLabels.cpp.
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

}  // namespace

void ModifyParameter::Describe(Schema<ModifyParameter>& schema) {
    ENGINE_FIELDS(schema, page, aliens, pets, items, krovax_f1, krovax_f2, dravolothSeparatedHead);
}

// Without a controller only the main menu button appears, because the other handlers lead to
// testingData, which then stays null. The pointer is borrowed: the controller's data must outlive
// the use of this page. Opening the Aliens tab last keeps the page from starting empty.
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

// Casts each position from 0 to count - 1 to the enum, so the list of templates must follow its
// enum from value 0 without gaps. Three templates give buttons for values 0, 1 and 2. The handler
// copies value and showPanel, as it runs after this loop has ended.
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

// Tank numbers start at 1, unlike the values behind the enum tabs, and the two modes have separate
// upper limits.
void ModifyParameter::_Tank() {
    Object& tab = NewTab();
    for (int tank = 1; tank <= GameData::maxTank; ++tank) {
        AddButton(tab, "Adventure " + std::to_string(tank), [this, tank] { _ShowTankInfoPanel(tank); });
    }
    for (int tank = 1; tank <= GameData::maxTank_CollectMode; ++tank) {
        AddButton(tab, "Collect " + std::to_string(tank), [this, tank] { _ShowCollectModeItemQuanlityPanel(tank); });
    }
}

// Both lists are emptied before the new panel fills them: the save methods address arrays_ from
// index 0 and walk all of goalFields_, so leftovers would be stored under the wrong alien or
// level. finalBossInput_ can stay, as it is read only for the tank whose panel has just set it.
void ModifyParameter::OpenPanel(std::string_view title, Tools::Handler save) {
    if (currentPanel) currentPanel->Close();
    arrays_.clear();
    goalFields_.clear();
    currentPanel = page->Open(std::string(title));
    currentPanel->OnSave(std::move(save));
}

// Each call appends one array, so the first after OpenPanel is ReadArray(0) and the second
// ReadArray(1).
void ModifyParameter::SetupPanel(const Tools::Labels& labels, const Parameters& original, const Parameters& stored) {
    arrays_.push_back(currentPanel->AddArray(labels, Tools::Overlaid(original, stored)));
}

// Goes down from the top level, so arrays_ holds levels 3, 2 and 1 at indexes 0, 1 and 2. The list
// of templates must keep that order too.
void ModifyParameter::SetupKrovaxPanel() {
    int level = topKrovaxLevel;
    for (const Template& krovax : {aliens.at(engine::Index(EnemyName::Krovax)), krovax_f1, krovax_f2}) {
        Tools::AddLabel(*currentPanel->rows, "Level " + std::to_string(level));
        SetupPanel(level == topKrovaxLevel ? LabelsOf(EnemyName::Krovax) : LabelsOfSplitKrovax(),
                   ValuesOf<Enemies>(krovax), testingData->GetParameter_Krovax(level));
        --level;
    }
}

// Dravoloth's separated head is added after the body, which puts it at index 1, where
// SaveDravolothParameter reads it.
void ModifyParameter::_ShowAlienInfoPanel(EnemyName alien) {
    OpenPanel(engine::NameOf(alien), [this, alien] { _SaveAlienParameter(alien); });
    if (alien == EnemyName::Krovax) return SetupKrovaxPanel();
    SetupPanel(LabelsOf(alien), ValuesOf<Enemies>(aliens.at(engine::Index(alien))), testingData->GetParameter(alien));
    if (alien == EnemyName::Dravoloth) {
        Tools::AddLabel(*currentPanel->rows, "Separated head");
        SetupPanel(LabelsOfSeparatedHead(), ValuesOf<Enemies>(dravolothSeparatedHead),
                   testingData->GetParameter_DravolothSeparatedHead());
    }
}

void ModifyParameter::_SaveAlienParameter(EnemyName alien) {
    if (alien == EnemyName::Krovax) return SaveKrovaxParameter();
    if (alien == EnemyName::Dravoloth) return SaveDravolothParameter();
    testingData->SetParameter(alien, ReadArray(0));
}

// Undoes the order of SetupKrovaxPanel: index 0 goes to level 3 - 0 = 3 and index 2 to level 3 - 2
// = 1.
void ModifyParameter::SaveKrovaxParameter() {
    for (int i = 0; i < topKrovaxLevel; ++i) testingData->SetParameter_Krovax(topKrovaxLevel - i, ReadArray(i));
}

void ModifyParameter::SaveDravolothParameter() {
    testingData->SetParameter(EnemyName::Dravoloth, ReadArray(0));
    testingData->SetParameter_DravolothSeparatedHead(ReadArray(1));
}

void ModifyParameter::_ShowPetInfoPanel(PetName pet) {
    OpenPanel(engine::NameOf(pet), [this, pet] { _SavePetParameter(pet); });
    SetupPanel(LabelsOf(pet), ValuesOf<Pet_Fish>(pets.at(engine::Index(pet))), testingData->GetParameter(pet));
}

void ModifyParameter::_SavePetParameter(PetName pet) { testingData->SetParameter(pet, ReadArray(0)); }

// One index picks the access row and the template. The row is looked up before OpenPanel, so an
// item beyond the table throws while the previous panel is still open.
void ModifyParameter::_ShowItemInfoPanel(TunableItem item) {
    const int itemIndex = engine::Index(item);
    const ItemAccess& access = itemAccess.at(itemIndex);
    OpenPanel(engine::NameOf(item), [this, item] { _SaveItemParameter(item); });
    SetupPanel(LabelsOf(item), access.original(items.at(itemIndex)), std::invoke(access.get, testingData));
}

void ModifyParameter::_SaveItemParameter(TunableItem item) {
    std::invoke(itemAccess.at(engine::Index(item)).set, testingData, ReadArray(0));
}

void ModifyParameter::_ShowTankInfoPanel(int tank) {
    OpenPanel("Adventure tank " + std::to_string(tank) + ", by level", [this, tank] { _SaveTankParameter(tank); });
    const ParameterRows original = GameData::GetParameter_LevelData(tank);
    const Parameters prices = Tools::Overlaid(original.at(0), testingData->GetParameter_EggPrice(tank));
    const Parameters rewards = Tools::Overlaid(original.at(1), testingData->GetParameter_AdsRewardMoney(tank));
    arrays_ = {currentPanel->AddArrayRow("Egg price", prices), currentPanel->AddArrayRow("Ad reward", rewards)};
    if (tank != GameData::finalBossTank) return;

    const int stored = testingData->GetParameter_FinalBossLevel();
    // A negative number means that no reward is stored, so the level data's value is shown. A
    // stored 0 counts as a value and is shown as 0.
    const int reward = stored >= 0 ? stored : engine::ToInt(GameData::GetParameter_FinalBossLevel());
    finalBossInput_ =
        Tools::AddField(currentPanel->AddRow("Final boss's ad reward"), "Final boss", "", std::to_string(reward));
}

// Read(0) turns a field without a number into 0, unlike ReadArray, which gives the keep marker. An
// unreadable final boss reward becomes -1 instead, the kind of value that the panel takes as
// nothing stored.
void ModifyParameter::_SaveTankParameter(int tank) {
    testingData->SetParameter_EggPrice(tank, arrays_.at(0).Read(0));
    testingData->SetParameter_AdsRewardMoney(tank, arrays_.at(1).Read(0));
    if (tank == GameData::finalBossTank) {
        testingData->SetParameter_FinalBossLevel(engine::ParseInt(finalBossInput_->text()).value_or(-1));
    }
}

void ModifyParameter::_ShowCollectModeItemQuanlityPanel(int tank) {
    OpenPanel("Collect tank " + std::to_string(tank), [this, tank] { _SaveCollectModeItemQuanlityParameter(tank); });
    for (int level = 1; level <= levelsPerTank; ++level) {
        Testing::CollectGoal goal = testingData->GetParameter_CollectModeItemQuanlity(tank, level);
        // A goal is two parallel lists, kinds in goal[0] and counts in goal[1]. With fewer than
        // two there is nothing to show from the store, so the game's own goal takes its place.
        if (goal.size() < 2) goal = GameData::GetParameter_CollectModeItemQuanlity(tank, level);
        const std::string name = std::to_string(tank) + "-" + std::to_string(level);
        Object& row = currentPanel->AddRow(name);
        // Stops at the shorter list, so three kinds with two counts give two fields and no index
        // runs past the end.
        for (std::size_t i = 0; i < std::min(goal[0].size(), goal[1].size()); ++i) {
            const std::string kind(engine::NameOf(static_cast<MoneyType>(goal[0][i])));
            goalFields_.push_back({level, goal[0][i], Tools::AddField(row, name, kind, std::to_string(goal[1][i]))});
        }
    }
}

// Collects all goals first and stores them in a second loop, so a bad count in the last field
// still leaves every level as it was.
void ModifyParameter::_SaveCollectModeItemQuanlityParameter(int tank) {
    std::map<int, Testing::CollectGoal> goals;
    for (const GoalField& field : goalFields_) {
        const auto count = engine::ParseInt(field.count->text());
        if (!count) return currentPanel->Refuse("Every count must be a whole number.");
        // A level's first field creates its goal with two empty lists, and later fields append to
        // both. Kinds 0 and 2 with counts 5 and 3 become {{0, 2}, {5, 3}}. A level without fields
        // gets no entry and is not stored.
        Testing::CollectGoal& goal = goals.try_emplace(field.level, 2).first->second;
        goal[0].push_back(field.kind);
        goal[1].push_back(*count);
    }
    for (const auto& [level, goal] : goals) testingData->SetParameter_CollectModeItemQuanlity(tank, level, goal);
}

}  // namespace Tanko
