/*
 * Drives two guided overlays of the pet selection: one points at a locked pet slot until its
 * notice is closed, the other leads through Borrim's upgrade tap by tap. Both use the base class
 * to darken the screen, aim the pointer and end themselves. Timed steps run as routines that tap
 * handlers start, and the real work is passed to PetSelectController. The upgrade overlay keeps
 * its running routine in step_, so that a later tap can stop it.
 */
#include "tanko/scenes/petselect/Tutorials.h"

#include "data/tanko/GameData.h"
#include "engine/animation/Tween.h"
#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "tanko/scenes/petselect/BtnSelectPetController.h"
#include "tanko/scenes/petselect/PetInfoPanel.h"
#include "tanko/scenes/petselect/PetSelectController.h"

namespace Tanko {
namespace {

using engine::Color;
using engine::Seconds;
using engine::Tween;

// Also the length of the routines' waits and of the delay before destruction, so these stay in
// step with the fades.
constexpr float fadeSeconds = 0.5F;
constexpr float readingSeconds = 2;
constexpr Color panelBackgroundColor = Color::Black().WithAlpha(0.8F);
constexpr Vec2 pointerOffset{1, -1};

}  // namespace

void PetTutorial::Describe(Schema<PetTutorial>& schema) { ENGINE_FIELDS(schema, panelBackground, pointer); }

void PetTutorial::FadeBackground(bool in) {
    Tween::Tint(*panelBackground, in ? panelBackgroundColor : Color::Clear(), fadeSeconds);
}

void PetTutorial::FadePointer(bool in) { Tween::Fade(*pointer, in ? 1 : 0, fadeSeconds); }

// With the offset, a target at (3, 5) puts the pointer at (4, 4).
void PetTutorial::PointAt(const Object& target) {
    pointer->SetPosition(target.position() + pointerOffset);
    FadePointer(true);
}

void PetTutorial::FadeAway() {
    FadePointer(false);
    FadeBackground(false);
    // Destruction waits as long as the fades last; without the delay they would be cut off.
    object().DestroyAfter(fadeSeconds);
}

void UnlockPetSlotInstructionPanel::Describe(Schema<UnlockPetSlotInstructionPanel>& schema) {
    schema.Extends<PetTutorial>();
    ENGINE_FIELDS(schema, okButton, noticePanel, lockedSlot);
    ENGINE_HANDLERS(schema, _ClosePanel);
}

// The button becomes tappable after two seconds of reading, so the scene has to start it as not
// interactable for the wait to count.
Routine UnlockPetSlotInstructionPanel::InstructionPanelAnimation() {
    FadeBackground(true);
    PointAtLockedSlot();
    noticePanel->SetActive(true);
    co_await Seconds(readingSeconds);
    okButton->interactable = true;
}

// A slot may have been bought on a visit when another overlay took the turn.
void UnlockPetSlotInstructionPanel::PointAtLockedSlot() {
    const PetSelectController& screen = PetSelectController::InScene();
    const Object& slots = *screen.petInfoPanel->selectedPetSlots;
    // maxNumber counts the open slots and so is also the index of the first locked one: with 4
    // open of 5, Child(4) is the fifth. With none locked, the marker hides and the pointer stays
    // where it is.
    const bool isAnyLocked = screen.maxNumber < slots.childCount();
    lockedSlot->SetActive(isAnyLocked);
    if (!isAnyLocked) return;
    const Object& slot = slots.Child(screen.maxNumber);
    lockedSlot->SetPosition(slot.position());
    PointAt(slot);
}

void UnlockPetSlotInstructionPanel::_ClosePanel() {
    noticePanel->SetActive(false);
    FadeAway();
    // Recorded on closing, not on showing, so an overlay left earlier is not marked as seen.
    GameData::playerData->unlockPetSlotInstruction = true;
    PetSelectController::InScene().SavePlayerData();
}

void UpgradePetInstructionPanel::Describe(Schema<UpgradePetInstructionPanel>& schema) {
    schema.Extends<PetTutorial>();
    ENGINE_FIELDS(schema, borrimButton, upgradeButton, upgradePanel);
    ENGINE_HANDLERS(schema, _BorrimButton_Click, _UpgradeButton_Click, _UpgradeBorrim);
}

void UpgradePetInstructionPanel::OnFirstFrame() {
    FadeBackground(true);
    PointAt(*borrimButton);
}

void UpgradePetInstructionPanel::_BorrimButton_Click() {
    step_ = Start(BorrimButtonClickAnimation());
    BtnSelectPetController& borrimInfo = PetSelectController::InScene().PetNameToButton(PetName::Borrim);
    borrimInfo.ShowPetInfo();
    // A Borrim who is already selected keeps his status.
    if (!borrimInfo.isSelected) borrimInfo.ChangeButtonStatus();
}

// The background clears for 0.5 seconds and darkens again for 0.5, so the pointer arrives one
// second after the tap. The upgrade button is already active from the half-way point.
Routine UpgradePetInstructionPanel::BorrimButtonClickAnimation() {
    FadePointer(false);
    borrimButton->SetActive(false);
    FadeBackground(false);
    co_await Seconds(fadeSeconds);
    upgradeButton->SetActive(true);
    FadeBackground(true);
    co_await Seconds(fadeSeconds);
    PointAt(upgradeButton->Child(0));
}

// Left running, the earlier routine would bring the pointer back to the upgrade button. A second
// tap during the fade restarts this step in the same way.
void UpgradePetInstructionPanel::_UpgradeButton_Click() {
    step_.Stop();  // A quick tap comes before the hand has arrived.
    step_ = Start(UpgradeButtonClickAnimation());
}

Routine UpgradePetInstructionPanel::UpgradeButtonClickAnimation() {
    FadePointer(false);
    co_await Seconds(fadeSeconds);
    upgradeButton->SetActive(false);
    // The text is filled in before the panel appears. The panel needs a child named "Yes" for the
    // pointer.
    PetSelectController::InScene().DescribeUpgrade(*upgradePanel);
    upgradePanel->SetActive(true);
    PointAt(*upgradePanel->Find("Yes"));
}

void UpgradePetInstructionPanel::_UpgradeBorrim() {
    upgradePanel->SetActive(false);
    PetSelectController::InScene().StartUpgradePet();
    FadeAway();
}

}  // namespace Tanko
