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
    void _ShowFishSchoolPanel(FishName fish);
    void _ShowPlayableFishPanel(PlayableFishName fish);
    void _ShowAbilityPanel(AbilityName ability);
    void _ShowBombPanel(int bombLv);
    void _ShowBubblePanel(BubbleName bubble);
    void _ShowJellyFishPanel();
    void _ShowMermaidPanel();
    void _ShowAdsBubblePanel();

    void _Back();
    void _TestLevel();
    void _ResetSetting() { testingData->ResetParameter(); }
    void _ResetPlayerData();
    void _ShowHideResetButton(engine::Object& resetButton) { resetButton.SetActive(!resetButton.activeSelf()); }

protected:
    void OnFirstFrame() override;

private:
    void AddCreatureButtons();
    void AddCommands();
    void ShowLog();
    void SaveGameplaySettings(const Parameters& settings);
    void ShowSettingPanel(const std::string& title, const Tools::Labels& labels, const Parameters& parameter,
                          const engine::Template& original, std::function<void(Parameters)> store);
    void ShowSettingPanel(const std::string& title, const Tools::Labels& labels, const ParameterRows& parameter,
                          const ParameterRows& originalParameter, std::function<void(ParameterRows)> store);

    Testing::TestingData* testingData = nullptr;
};

}  // namespace Gulpa
