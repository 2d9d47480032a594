#pragma once

#include "engine/ui/Image.h"
#include "shell/screens/UIController.h"

namespace Gulpa {

/// Sets the volumes, the steering and the ability buttons. A choice is stored at once, and a running stage follows it.
class OptionPanel : public UIController {
public:
    engine::Sprite checkSprite, uncheckSprite, touchPointSprite;
    /// Child i of each is the button for step i.
    engine::Ref<engine::Object> volumeButtons_Sound, volumeButtons_Music, padSizeButtons;
    engine::Ref<engine::Object> abilityHorizontalButtons, abilityVerticalButtons, abilitySwapButtons;
    engine::Ref<engine::Image> touchButtonImg, touchPointButtonImg;
    /// What a step adds.
    float volumeOffset = 0.25F, padSizeOffset = 0.1F;

    static void Describe(engine::Schema<OptionPanel>& schema);

    void ChangeSoundVolume(int selectedIndex);
    void ChangeMusicVolume(int selectedIndex);
    /// A type above 0 shows the point that is touched.
    void TouchButton_Click(int type);
    void ChangeGamePadSize(int selectedIndex);
    void ChangeAbilityDisplaySize(int selectedIndex);
    void ChangeAbilityDisplayType(int selectedIndex);
    void ChangeAbilityDisplay_Horizontal(int size);
    void ChangeAbilityDisplay_Vertical(int size);
    void ChangeAbilityDisplay_Swap();
    void Exit();

protected:
    void OnFirstFrame() override;

private:
    void SetupVolumeButtons();
    void SetupControlTypeButtons();
    void SetupAbilityButtons();
    void Unmark(const engine::Object& buttons) const;
    /// A step that has no button marks the nearest one.
    void ChangeButtonsSprite(const engine::Object& buttons, int selectedIndex) const;
};

}  // namespace Gulpa
