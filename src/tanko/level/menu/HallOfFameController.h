#pragma once

#include "engine/render/Sprite.h"
#include "tanko/Common.h"

namespace Tanko {

/// Shows each mode's best times in a table of its own, and how the final boss went.
class HallOfFameController : public Component {
public:
    /// One row a tank; its first five children are the levels' cells.
    std::vector<Ref<Object>> personalAdventureRecords, personalRandomModeRecords, personalCollectModeRecords;
    Ref<Object> score_FinalBoss;  ///< Its child 0 is the text.
    std::vector<Ref<Object>> recordPanels;
    std::vector<Ref<engine::Button>> recordButtons;
    engine::Sprite tabSprite, openTabSprite;

    static void Describe(Schema<HallOfFameController>& schema);

    void _ShowRecordPanel(int index);
    void _MainMenu();

protected:
    void OnFirstFrame() override;
};

}  // namespace Tanko
