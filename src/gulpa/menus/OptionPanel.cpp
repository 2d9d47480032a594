/*
 * Shows the stored options as marked buttons and applies each new choice. Rows of buttons stand
 * for steps, and a step is turned into a factor when chosen and back into a step when the panel
 * opens. The steering choices are written before the stage is told, because those calls carry no
 * values. A stage is told only while `GameplayController::Instance` is set, so the panel also
 * works outside one.
 */
#include "gulpa/menus/OptionPanel.h"

#include "data/gulpa/GameManager.h"
#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "gulpa/stage/GameplayController.h"
#include "platform/Settings.h"

namespace Gulpa {

using namespace engine;

namespace {

// The size at step 0. The step is worked out from it in one method and the size in another, so
// both must use this value.
constexpr float smallestPad = 0.8F;

/// The stored values of the ability buttons' layout.
enum AbilityLayout { Horizontal, Vertical, Swap };

int StoredInt(PlayerPrefsVal key, int absent) { return platform::Settings::GetInt(NameOf(key), absent); }
// A factor that was never stored is 1: step 4 of a volume and step 2 of the pad size, with the
// default offsets.
float StoredFactor(PlayerPrefsVal key) { return platform::Settings::GetFloat(NameOf(key), 1); }
void Store(PlayerPrefsVal key, int value) { platform::Settings::SetInt(NameOf(key), value); }
void Store(ControlType type) { Store(PlayerPrefsVal::ControlType, static_cast<int>(type)); }

void LogPad(int step, float size) { Log::Info("Pad step " + std::to_string(step) + ", size " + ToText(size, 1)); }

}  // namespace

void OptionPanel::Describe(Schema<OptionPanel>& schema) {
    schema.Extends<UIController>();
    ENGINE_FIELDS(schema, checkSprite, uncheckSprite, touchPointSprite, volumeButtons_Sound, volumeButtons_Music,
                  padSizeButtons, abilityHorizontalButtons, abilityVerticalButtons, abilitySwapButtons, touchButtonImg,
                  touchPointButtonImg, volumeOffset, padSizeOffset);
    ENGINE_HANDLERS(schema, ChangeSoundVolume, ChangeMusicVolume, TouchButton_Click, ChangeGamePadSize,
                    ChangeAbilityDisplaySize, ChangeAbilityDisplayType, ChangeAbilityDisplay_Horizontal,
                    ChangeAbilityDisplay_Vertical, ChangeAbilityDisplay_Swap, Exit);
}

void OptionPanel::OnFirstFrame() {
    SetupVolumeButtons();
    SetupControlTypeButtons();
    SetupAbilityButtons();
}

void OptionPanel::SetupVolumeButtons() {
    // With the default offset of 0.25, a stored 0.5 gives step 2.
    ChangeButtonsSprite(*volumeButtons_Sound, ToInt(StoredFactor(PlayerPrefsVal::SoundVol) / volumeOffset));
    ChangeButtonsSprite(*volumeButtons_Music, ToInt(StoredFactor(PlayerPrefsVal::MusicVol) / volumeOffset));
}

void OptionPanel::SetupControlTypeButtons() {
    const float size = StoredFactor(PlayerPrefsVal::PadSize);
    // Undoes the sum in `ChangeGamePadSize`. For a size of 1 the floats give slightly less than 2,
    // so the quotient is rounded before it becomes an index.
    const int step = ToInt(std::round((size - smallestPad) / padSizeOffset));
    if (StoredInt(PlayerPrefsVal::ControlType, static_cast<int>(ControlType::Pad)) ==
        static_cast<int>(ControlType::Touch)) {
        // The click handler does the drawing here, so opening the panel also writes both settings
        // again and refreshes a running stage.
        TouchButton_Click(StoredInt(PlayerPrefsVal::DisplayTouchPoint, 1));
    } else {
        ChangeButtonsSprite(*padSizeButtons, step);
    }
    LogPad(step, size);
}

void OptionPanel::SetupAbilityButtons() {
    // The three rows share one choice, so all are cleared before one button is marked.
    for (const auto& buttons : {abilityHorizontalButtons, abilityVerticalButtons, abilitySwapButtons}) Unmark(*buttons);
    const int layout = StoredInt(PlayerPrefsVal::AbilityButtonDisplayType, Horizontal);
    // Any stored value other than 0 or 1 falls to the swap row.
    const auto chosen = layout == Horizontal ? abilityHorizontalButtons
                        : layout == Vertical ? abilityVerticalButtons
                                             : abilitySwapButtons;
    ChangeButtonsSprite(*chosen, StoredInt(PlayerPrefsVal::AbilityButtonSize, 0));
}

void OptionPanel::Unmark(const Object& buttons) const {
    for (const auto& button : buttons.children()) button->Get<Image>()->sprite = uncheckSprite;
}

void OptionPanel::ChangeButtonsSprite(const Object& buttons, int selectedIndex) const {
    Unmark(buttons);
    // In a row of five, step 7 marks child 4 and step -1 marks child 0. The row must have a child,
    // or the upper limit falls below the lower one, which `std::clamp` does not allow.
    buttons.Child(std::clamp(selectedIndex, 0, buttons.childCount() - 1)).Get<Image>()->sprite = checkSprite;
}

void OptionPanel::ChangeSoundVolume(int selectedIndex) {
    ChangeButtonsSprite(*volumeButtons_Sound, selectedIndex);
    // The manager takes a factor, not a step: step 3 is 0.75 with the default offset.
    GameManager::audioManager->ChangedSoundVol(volumeOffset * static_cast<float>(selectedIndex));
}

void OptionPanel::ChangeMusicVolume(int selectedIndex) {
    ChangeButtonsSprite(*volumeButtons_Music, selectedIndex);
    GameManager::audioManager->ChangedMusicVol(volumeOffset * static_cast<float>(selectedIndex));
    if (GameplayController::Instance) Stage().MusicVolChange();
}

void OptionPanel::TouchButton_Click(int type) {
    Store(ControlType::Touch);
    Store(PlayerPrefsVal::DisplayTouchPoint, type);
    // Touch and pad exclude each other, so no pad size stays marked.
    Unmark(*padSizeButtons);
    // Type 0 ticks the touch button. A type above 0 clears it and marks the point button instead.
    touchButtonImg->sprite = type > 0 ? uncheckSprite : checkSprite;
    touchPointButtonImg->sprite = type > 0 ? touchPointSprite : uncheckSprite;
    if (!GameplayController::Instance) return;
    Stage().ControlTypeChange();
    Stage().ChangeTouchPointDisplay();
}

void OptionPanel::ChangeGamePadSize(int selectedIndex) {
    // Step 2 gives 0.8 + 2 * 0.1 = 1 with the default offset.
    const float size = smallestPad + padSizeOffset * static_cast<float>(selectedIndex);
    platform::Settings::SetFloat(NameOf(PlayerPrefsVal::PadSize), size);
    // Choosing a size also switches the steering to the pad.
    Store(ControlType::Pad);
    ChangeButtonsSprite(*padSizeButtons, selectedIndex);
    LogPad(selectedIndex, size);
    touchButtonImg->sprite = touchPointButtonImg->sprite = uncheckSprite;
    if (!GameplayController::Instance) return;
    Stage().ControlTypeChange();
    Stage().UpdatePadSize();
}

void OptionPanel::ChangeAbilityDisplaySize(int selectedIndex) {
    Store(PlayerPrefsVal::AbilityButtonSize, selectedIndex);
    // Redraws from the stored values, so the mark lands in the row of the stored layout.
    SetupAbilityButtons();
    if (GameplayController::Instance) Stage().UpdateAbilityButtonDisplaySize();
}

void OptionPanel::ChangeAbilityDisplayType(int selectedIndex) {
    Store(PlayerPrefsVal::AbilityButtonDisplayType, selectedIndex);
    SetupAbilityButtons();
    if (GameplayController::Instance) Stage().UpdateAbilityButtonDisplayType();
}

void OptionPanel::ChangeAbilityDisplay_Horizontal(int size) {
    // The layout goes first, so the size is marked in the new row at once. Both calls notify a
    // running stage.
    ChangeAbilityDisplayType(Horizontal);
    ChangeAbilityDisplaySize(size);
}

void OptionPanel::ChangeAbilityDisplay_Vertical(int size) {
    ChangeAbilityDisplayType(Vertical);
    ChangeAbilityDisplaySize(size);
}

// The stored size is left alone, so one chosen in another row carries over.
void OptionPanel::ChangeAbilityDisplay_Swap() { ChangeAbilityDisplayType(Swap); }

void OptionPanel::Exit() { GameManager::ExitGame(); }

}  // namespace Gulpa
