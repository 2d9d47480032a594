#pragma once

#include "engine/ui/Image.h"
#include "shell/screens/ButtonController.h"

namespace Gulpa {

/// One level on the map. Its place among its siblings says which.
class StageButton : public ButtonController {
public:
    int level = 0;
    bool isLocked = true;
    engine::Ref<engine::Image> stageImg;
    engine::Sprite stageSprite_Locked;
    engine::Sprite stageSprite_Unlocked, stageSprite_SelectNew;   ///< For the furthest level reached.
    engine::Sprite stageSprite_Played, stageSprite_SelectPlayed;  ///< For a level that has been won.

    static void Describe(engine::Schema<StageButton>& schema);

    void UpdateState();
    void SelectLevel();
    void ShowStageName();
    void HideStageName();

protected:
    void OnFirstFrame() override;

private:
    void ShowLook(bool selected);
};

}  // namespace Gulpa
