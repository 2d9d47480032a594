/*
 * Writes the player's records into three tables once, on the first frame, and from then on only
 * switches between tabs. Fill does one table per call and is handed the PlayerData method that
 * turns a record into text, so the three modes share one loop. OnFirstFrame ends by opening tab 0,
 * which also brings the tab buttons into step with the panels.
 */
#include "tanko/level/menu/HallOfFameController.h"

#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace Tanko {
namespace {

void Fill(const std::vector<Ref<Object>>& rows, std::string (PlayerData::*record)(int, int) const) {
    const PlayerData& player = *GameData::playerData;
    // Tanks and levels count from 1 but rows and children from 0, so tank 2, level 3 goes to child
    // 2 of rows[1]. Level maxLevel, the bonus stage, gets no cell.
    for (int tank = 1; tank <= std::ssize(rows); ++tank) {
        for (int level = 1; level < GameData::maxLevel; ++level) {
            rows[tank - 1]->Child(level - 1).Get<engine::Text>()->text = (player.*record)(tank, level);
        }
    }
}

}  // namespace

void HallOfFameController::Describe(Schema<HallOfFameController>& schema) {
    ENGINE_FIELDS(schema, personalAdventureRecords, personalRandomModeRecords, personalCollectModeRecords,
                  score_FinalBoss, recordPanels, recordButtons, tabSprite, openTabSprite);
    ENGINE_HANDLERS(schema, _ShowRecordPanel, _MainMenu);
}

void HallOfFameController::OnFirstFrame() {
    Fill(personalAdventureRecords, &PlayerData::RecordsAdventureMode_ToString);
    Fill(personalRandomModeRecords, &PlayerData::RecordsRandomMode_ToString);
    Fill(personalCollectModeRecords, &PlayerData::RecordsCollectMode_ToString);
    const PlayerData& player = *GameData::playerData;
    score_FinalBoss->SetActive(player.unlocked_Kavim);
    score_FinalBoss->Child(0).Get<engine::Text>()->text =
        std::to_string(player.records_AdventureMode_FinalBoss) + "/18 pets saved";
    _ShowRecordPanel(0);
}

void HallOfFameController::_ShowRecordPanel(int index) {
    for (int i = 0; i < std::ssize(recordPanels); ++i) {
        recordPanels[i]->SetActive(i == index);
        // The open tab's button takes no presses. Buttons pair with panels by index, and `at`
        // throws if there are fewer buttons than panels.
        recordButtons.at(i)->interactable = i != index;
        recordButtons.at(i)->Get<engine::Image>()->sprite = i == index ? openTabSprite : tabSprite;
    }
}

void HallOfFameController::_MainMenu() { GameManager::LoadScene(SceneName::MainMenu); }

}  // namespace Tanko
