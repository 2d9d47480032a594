#pragma once

#include "data/gulpa/LevelData.h"
#include "shell/screens/UIController.h"
#include "tools/Form.h"

namespace Gulpa {

/// Gulpa's level editor. Its panels change the testing store's level in memory; leaving the editor writes it.
class TestLevelController : public UIController {
public:
    engine::Ref<Tools::Form> page;
    std::vector<engine::Sprite> backgroundSprites;  ///< By background index.
    std::shared_ptr<LevelData> levelData;

    static void Describe(engine::Schema<TestLevelController>& schema);

    void ChangeMaxLv();
    void ShowGrowthStagePanel(int lv);
    void ShowBonusStagePanel();
    void ShowBossStagePanel();

    void SaveData();
    void _BackButton();
    void _TestLevelButton();
    void _ResetButton();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    /// One entry of a picker.
    struct Picture {
        std::string name;
        engine::Sprite sprite;
    };

    void ShowLevel();
    void AddPictureChoice(engine::Object& row, const std::string& name, const std::vector<Picture>& options, int chosen,
                          const std::function<void(int)>& onPick);
    void AddPlayerChoice(engine::Object& row);
    void AddBackgroundChoice(engine::Object& row, int& backgroundIndex);
    /// A row for each rule, and the buttons that add more.
    static void AddFishList(Tools::Form& form, const FishDataList& fishList);
    static FishDataList ReadFishList(const Tools::Form& form);
    static void AddRequirementList(Tools::Form& form, const BossStageData& stage);
    /// Changes nothing, and gives false, when a count does not parse.
    bool SaveBossStagePanel(Tools::Form& form, bool isAvailable);

    // The panels that the three stages share, each of which edits the record that it is given.

    /// `stage` is the level itself, its bonus stage or its boss stage.
    template <class Stage>
    void AddStageButtons(engine::Object& row, Stage& stage, StageMode stageMode) {
        Tools::AddButton(row, "Oysters", [this, &stage, stageMode] { ShowOysterPanel(stage.oysterData, stageMode); });
        Tools::AddButton(row, "Bubbles", [this, &stage] { ShowBubbleListPanel(stage.bubbleList); });
        Tools::AddButton(row, "Mines", [this, &stage] { ShowBombListPanel(stage.bombList); });
        if (stageMode == StageMode::BossStage) {
            Tools::AddButton(row, "Bosses", [this] { ShowBossFishPanel(); });
        } else {
            Tools::AddButton(row, "Predator", [this, &stage, stageMode] {
                ShowAlertFishSettingPanel(*stage._alertFishData, stageMode);
            });
        }
    }
    void ShowOysterPanel(OysterData& oysters, StageMode stageMode);
    void ShowBubbleListPanel(std::vector<BubbleData>& bubbleList);
    void ShowBombListPanel(std::vector<BombData>& bombList);
    void ShowAlertFishSettingPanel(AlertFishData& fish, StageMode stageMode);
    void ShowBossFishPanel();
    Tools::Form& ShowBossFishSettingPanel(BossFishData& boss);
    /// The fish, its heights and its waits, which predators and bosses have alike.
    static engine::Object& AddAlertFishRow(Tools::Form& form, AlertFishData& fish, StageMode stageMode);

    engine::Ref<engine::TextField> maxLvInput;
    std::vector<engine::Ref<engine::Button>> growthStageButtons, menuFishButtons;
};

}  // namespace Gulpa
