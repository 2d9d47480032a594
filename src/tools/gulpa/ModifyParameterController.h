/*
 * Pairs each group of tunable values with a panel: a _Show method opens it, and the matching _Save
 * method reads the numbers back from arrays_ and passes them to testingData under the same fish,
 * ability, bomb level or bubble. Since arrays_ does not record whose fields it holds, a _Save
 * method must run only while its own panel is the open one. Groups with a single list of numbers
 * travel as Parameters, those with several lists as ParameterRows.
 */
#pragma once

#include "data/testing/TestingController.h"
#include "shell/screens/UIController.h"
#include "tools/Form.h"

namespace Gulpa {

/// Gulpa's parameter editor: shows each template's values under their stored overrides, and stores what is typed.
class ModifyParameterController : public UIController {
public:
    engine::Ref<Tools::Form> page;
    engine::Ref<DebugLogController> logViewer;

    static void Describe(engine::Schema<ModifyParameterController>& schema);

    void _ShowGameplaySettingPanel();
    void _ShowFishPanel(FishName fish);
    void _ShowAlertFishPanel(FishName fish);
    void _ShowFishSchoolPanel(FishName fish);
    void _ShowPlayableFishPanel(PlayableFishName fish);
    void _ShowAbilityPanel(AbilityName ability);
    void _ShowBombPanel(int bombLv);
    void _ShowBubblePanel(BubbleName bubble);
    void _ShowJellyFishPanel();
    void _ShowMermaidPanel();
    void _ShowAdsBubblePanel();

    // Each stores what the open panel holds.
    /// Changes the player's progress as well.
    void _SaveGameplaySettingPanel();
    // The fish must be the one the panel was opened for, because the rows themselves carry no
    // name.
    void _SaveFishPanel(FishName fish) { testingData->SetFishParameter(GetParameterList_FloatList(), fish); }
    void _SaveFishSchoolPanel(FishName fish) {
        testingData->SetFishSchoolParameter(GetParameterList_FloatList(), fish);
    }
    void _SavePlayableFishPanel(PlayableFishName fish) {
        testingData->SetPlayableFishParameter(GetParameterList_FloatList(), fish);
    }
    void _SaveAbilityPanel(AbilityName ability) {
        testingData->SetAbilityParameter(GetParameterList_FloatList(), ability);
    }
    // A group with one list reads arrays_.at(0), which throws std::out_of_range while arrays_ is
    // empty.
    void _SaveBombPanel(int bombLv) { testingData->SetBombParameter(GetParameterList_Float(), bombLv); }
    void _SaveBubblePanel(BubbleName bubble) { testingData->SetBubbleParameter(GetParameterList_Float(), bubble); }
    void _SaveJellyFishPanel() { testingData->SetJellyFishParameter(GetParameterList_Float()); }
    void _SaveMermaidPanel() { testingData->SetMermaidParameter(GetParameterList_Float()); }
    void _SaveAdsBubblePanel() { testingData->SetAdsBubbleParameter(GetParameterList_Float()); }

    void _Back();
    void _TestLevel();
    void _ResetSetting() { testingData->ResetParameter(); }
    void _ResetPlayerData();
    // Works from the button's own active flag, so the same call shows and hides it and no state is
    // kept here.
    void _ShowHideResetButton(engine::Object& resetButton) { resetButton.SetActive(!resetButton.activeSelf()); }

protected:
    void OnFirstFrame() override;

private:
    void AddCreatureButtons();
    void AddCommands();
    void ShowLog();
    void ShowFishParameters(const std::string& title, FishName fish);
    /// Opens a panel with the original values under the stored ones, `parameter`.
    void ShowSettingPanel(const std::string& title, const Tools::Labels& labels, const Parameters& parameter,
                          const engine::Template& original, Tools::Handler save);
    // Takes the originals already in row form, where the overload above takes the template itself.
    void ShowSettingPanel(const std::string& title, const Tools::Labels& labels, const ParameterRows& parameter,
                          const ParameterRows& originalParameter, Tools::Handler save);
    void OpenPanel(const std::string& title, Tools::Handler save);
    void SetupPanel(const Tools::Labels& labels, const Parameters& parameter);
    void SetupPanel(const Tools::Labels& labels, const ParameterRows& parameter);
    // A field without a number reads as 0.
    Parameters GetParameterList_Float() const { return arrays_.at(0).Read(0); }
    ParameterRows GetParameterList_FloatList() const;

    // Must be set before the inline _Save methods or _ResetSetting run, since they dereference it
    // directly.
    Testing::TestingData* testingData = nullptr;
    engine::Ref<Tools::Form> currentPanel;
    std::vector<Tools::ArrayFields> arrays_;  ///< The open panel's fields.
};

}  // namespace Gulpa
