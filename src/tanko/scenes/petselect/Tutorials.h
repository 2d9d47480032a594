#pragma once

#include "tanko/Common.h"

namespace Tanko {

/// An overlay of the pet selection that darkens the screen behind a pointing hand.
class PetTutorial : public Component {
public:
    Ref<engine::Image> panelBackground, pointer;

    static void Describe(Schema<PetTutorial>& schema);

protected:
    void FadeBackground(bool in);
    void FadePointer(bool in);
    void PointAt(const Object& target);
    void FadeAway();
};

/// Tells, once, that more pet slots can be bought.
class UnlockPetSlotInstructionPanel : public PetTutorial {
public:
    Ref<engine::Button> okButton;
    Ref<Object> noticePanel;
    Ref<Object> lockedSlot;  ///< Stands over the first slot that is still locked.

    static void Describe(Schema<UnlockPetSlotInstructionPanel>& schema);

    void _ClosePanel();

protected:
    void OnFirstFrame() override { Start(InstructionPanelAnimation()); }

private:
    Routine InstructionPanelAnimation();
    void PointAtLockedSlot();
};

/// Leads through Borrim's upgrade, on copies of the real controls.
class UpgradePetInstructionPanel : public PetTutorial {
public:
    Ref<Object> borrimButton, upgradeButton, upgradePanel;

    static void Describe(Schema<UpgradePetInstructionPanel>& schema);

    void _BorrimButton_Click();
    void _UpgradeButton_Click();
    void _UpgradeBorrim();

protected:
    void OnFirstFrame() override;

private:
    Routine BorrimButtonClickAnimation();
    Routine UpgradeButtonClickAnimation();

    engine::RoutineHandle step_;
};

}  // namespace Tanko
