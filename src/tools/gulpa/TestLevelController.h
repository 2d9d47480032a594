#pragma once

#include <map>

#include "data/gulpa/LevelData.h"
#include "shell/screens/UIController.h"
#include "tools/gulpa/LevelRows.h"

namespace Gulpa {

/// Gulpa's level editor. Its panels change the testing store's level in memory; leaving the editor writes it.
class TestLevelController : public UIController {
public:
    engine::Ref<Tools::Form> page;
    std::vector<engine::Sprite> backgroundSprites;  ///< By background index.
    std::shared_ptr<LevelData> levelData;

    static void Describe(engine::Schema<TestLevelController>& schema);

    void ChangeMaxLv();
    void ChangePlayableFish(PlayableFishName fish);
    void ChangeBackground(int bgIndex);
    /// The icon of that growth level, or the boss's while the boss stage is open.
    void ShowMenuFishPanel(int lv);
    void ChangeMenuFish(FishName fish);
    void ChangeMenuFishColor(int color);

    void ShowGrowthStagePanel(int lv);
    void SaveGrowthStagePanel();
    void ShowBonusStagePanel();
    void SaveBonusStagePanel();
    void ShowBossStagePanel();
    /// Changes nothing when a count does not parse.
    void SaveBossStagePanel();

    void AddNewFishInfo();
    void AddNewFishSchoolInfo();
    void AddNewBossStageRequirementFishInfo() { AddRequirementRow(std::make_shared<FishData>(), 1); }
    void ShowFishPanel(TestingFishRow& fishInfo);
    void ChangeFish(FishName fish) { currentFishInfo->ChangeFish(fish); }
    void ChangeFishColor(int color) { currentFishInfo->ChangeFishColor(color); }

    // The panels that the three stages share; `stageMode` says whose records they edit.
    void ShowOysterPanel();
    void ChangeOysterPos(int pos) { Oysters().oysterPos.at(pos).flip(); }
    void SaveOysterPanel() { oysterPanel->fields.Read(); }

    void ShowBubbleListPanel();
    void AddNewBubbleInfo() { AddBubbleRow({}); }
    void ShowBubblePanel(TestingBubbleInfo& bubbleInfo);
    void ChangeBubble(BubbleName bubble) { currentBubbleInfo->ChangeBubble(bubble); }
    void SaveBubbleListPanel();

    void ShowBombListPanel();
    void AddNewBombInfo() { AddBombRow({}); }
    void SaveBombListPanel();

    void ShowAlertFishSettingPanel();
    void ChangeAlertFish(FishName fish);
    void ChangeAlertFishColor(int color);
    void SaveAlertFishSettingPanel() { alertFishSettingPanel->fields.Read(); }

    void ShowBossFishPanel();
    void SaveBossFishPanel() { levelData->bossStageData.SetBossFishMaxHp(); }
    void ShowBossFishSettingPanel(int index);
    void SaveBossFishSettingPanel() { bossFishSettingPanel->fields.Read(); }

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

    /// What `pick` takes from the stage being edited: the level itself, its bonus stage or its boss stage.
    template <class Field>
    Field& OfStage(auto pick) const {
        if (stageMode == StageMode::BonusStage) return pick(levelData->bonusStageData);
        if (stageMode == StageMode::BossStage) return pick(levelData->bossStageData);
        return pick(*levelData);
    }
    int& BackgroundIndex() const;
    OysterData& Oysters() const;
    std::vector<BubbleData>& Bubbles() const;
    std::vector<BombData>& Bombs() const;
    /// In the boss stage, the boss whose panel is open.
    AlertFishData& AlertFish() const;

    void ShowLevel();
    void ShowPicker(const std::string& title, const std::vector<Picture>& options,
                    const std::function<void(int)>& onPick) const;
    void AddPlayerChoice(engine::Object& row);
    void AddBackgroundChoice(engine::Object& row);
    Tools::Form& OpenStagePanel(const std::string& title, StageMode mode);
    void AddStageButtons(const Tools::Form& form);
    /// A row for each rule on the open stage panel, and the buttons that add more.
    void AddFishList(const FishDataList& fishList);
    FishDataList ReadFishList() const;
    void AddFishRow(std::shared_ptr<FishData> fish);
    void AddRequirementRow(std::shared_ptr<FishData> fish, int count);
    void AddBubbleRow(const BubbleData& rule);
    void AddBombRow(const BombData& rule);
    /// The fish, its heights and its waits, which predators and bosses have alike.
    engine::Object& AddAlertFishRow(Tools::Form& form);
    void ShowBossSlots();

    StageMode stageMode = StageMode::NormalStage;
    int currentLv = 1;  ///< The growth level whose fish or icon is being edited.
    engine::Ref<TestingFishRow> currentFishInfo;
    engine::Ref<TestingBubbleInfo> currentBubbleInfo;
    std::shared_ptr<BossFishData> currentBossFishData;

    // Panels exist only while they are open.
    engine::Ref<Tools::Form> stagePanel;  ///< Of a growth stage, the bonus stage or the boss stage.
    engine::Ref<Tools::Form> oysterPanel, bubbleListPanel, bombListPanel;
    engine::Ref<Tools::Form> alertFishSettingPanel, bossFishPanel, bossFishSettingPanel;

    engine::Ref<engine::TextField> maxLvInput;
    engine::Ref<engine::Toggle> bossStageAvailableToggle;
    std::vector<engine::Ref<engine::Button>> growthStageButtons, menuFishButtons;
    engine::Ref<engine::Button> playableFishImg, menuFishBossImg, alertFishImg;
    std::map<StageMode, engine::Ref<engine::Button>> backgroundImg;
};

}  // namespace Gulpa
