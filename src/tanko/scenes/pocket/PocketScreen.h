#pragma once

#include "engine/core/Event.h"
#include "tanko/Common.h"

namespace engine {
class TextField;
}

namespace Tanko {

/// What the screens round the pocket tank share: their music, saving behind a panel, and the way back.
class PocketScreen : public Component {
public:
    Sound BGMusic;
    Ref<Object> savingDataPanel, internetErrorPanel;

    static void Describe(Schema<PocketScreen>& schema);

    void SaveData();
    void _InternetErrorPanel_TryagainButton();
    void _ShowPanel(Object& panel) { panel.SetActive(true); }
    void _HidePanel(Object& panel) { panel.SetActive(false); }
    void _Back();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void SaveDataResult(bool isSuccess);
    void ShowLateFailure();

    engine::Subscription saveResult_, lateFailures_;
};

/// The dialog in which a fish gets its name.
class FishNameForm : public Component {
public:
    Ref<engine::TextField> fishNameInput;
    Ref<engine::Button> confirmRenameFishButton;
    Sound typeClip;  ///< For each key that changes the name; one past the longest name changes nothing.

    static void Describe(Schema<FishNameForm>& schema);

    void _CheckTypingValue();
    void _ResetFishNameInput();
    /// Returns what was typed, and leaves the dialog empty and hidden.
    std::string TakeName();

private:
    std::string name_;  ///< As the form last left it, so that its own changes make no sound.
};

/// Writes the label "Message" of a dialog.
void SetMessage(Object& dialog, std::string message);

}  // namespace Tanko
