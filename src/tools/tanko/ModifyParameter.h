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

protected:
    void OnFirstFrame() override;

private:
    /// One parameter array on a panel.
    struct Section {
        std::string heading;
        Tools::Labels labels;
        Parameters original;
        Parameters stored;
        std::function<void(Parameters)> store;
    };

    /// Shows a button for each of an enum's first values.
    template <class Enum>
    void ShowTab(std::size_t count, void (ModifyParameter::*showPanel)(Enum));
    engine::Object& NewTab();
    void ShowPanel(std::string_view title, const std::vector<Section>& sections);
    Section KrovaxSection(int level, const engine::Template& krovax) const;

    Testing::TestingData* testingData = nullptr;
};

}  // namespace Tanko
