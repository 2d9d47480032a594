#pragma once

#include "data/testing/TankoTestingData.h"
#include "engine/scene/Template.h"
#include "tools/tanko/ParameterLabels.h"

namespace Tanko {

/// Tanko's parameter editor: shows the stored values, or else those of the templates and levels, and stores what is
/// typed.
class ModifyParameter : public engine::Component {
public:
    engine::Ref<Tools::Form> page;
    /// By `EnemyName`, `PetName` and `TunableItem`.
    std::vector<engine::Template> aliens, pets, items;
    engine::Template krovax_f1, krovax_f2;  ///< Levels 2 and 1.
    engine::Template dravolothSeparatedHead;

    static void Describe(engine::Schema<ModifyParameter>& schema);

    void _MainMenu();
    void _ResetSetting() { testingData->ResetParameter(); }

    // The tabs.
    void _Alien();
    void _Pet();
    void _Item();
    void _Tank();

    void _ShowAlienInfoPanel(EnemyName alien);
    void _ShowPetInfoPanel(PetName pet);
    void _ShowItemInfoPanel(TunableItem item);
    void _ShowTankInfoPanel(int tank);
    void _ShowCollectModeItemQuanlityPanel(int tank);

    // Each stores what the open panel holds.
    void _SaveAlienParameter(EnemyName alien);
    void _SavePetParameter(PetName pet);
    void _SaveItemParameter(TunableItem item);
    void _SaveTankParameter(int tank);
    /// Stores nothing when a count does not parse.
    void _SaveCollectModeItemQuanlityParameter(int tank);

protected:
    void OnFirstFrame() override;

private:
    /// One kind that a Collect level asks for, and the field of its count.
    struct GoalField {
        int level;
        int kind;
        engine::Ref<engine::TextField> count;
    };

    /// Shows a button for each of an enum's first values.
    template <class Enum>
    void ShowTab(std::size_t count, void (ModifyParameter::*showPanel)(Enum));
    engine::Object& NewTab();
    void OpenPanel(std::string_view title, Tools::Handler save);
    /// Adds an array to the open panel: the original values, under the stored ones.
    void SetupPanel(const Tools::Labels& labels, const Parameters& original, const Parameters& stored);
    void SetupKrovaxPanel();
    /// A field without a number reads as the keep marker.
    Parameters ReadArray(std::size_t index) const { return arrays_.at(index).Read(keepParameter); }
    void SaveKrovaxParameter();
    void SaveDravolothParameter();

    Testing::TestingData* testingData = nullptr;
    engine::Ref<Tools::Form> currentPanel;
    // The open panel's fields.
    std::vector<Tools::ArrayFields> arrays_;
    engine::Ref<engine::TextField> finalBossInput_;
    std::vector<GoalField> goalFields_;
};

}  // namespace Tanko
