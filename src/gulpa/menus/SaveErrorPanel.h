#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Gulpa {

/// The dialog of a menu screen that saves as it goes: it stays open while the data folder refuses the progress. It
/// also shows a cloud save that failed after its own screen had stopped waiting for it.
class SaveErrorPanel : public engine::Component {
public:
    static void Describe(engine::Schema<SaveErrorPanel>& schema);

    /// Saves the progress, and opens the dialog when it could not be written.
    void Save();
    /// Also while a save's file is being written, as the dialog may open then.
    bool IsOpen() const { return object().activeSelf() || writing_ > 0; }

    /// Opens the dialog for a late failure that is due, and for each one that comes while the screen keeps the
    /// subscription. A retry from there is then watched until the cloud takes it.
    [[nodiscard]] engine::Subscription ShowLateFailures();

    /// Until the retry answers, the dialog takes no more presses: its answer opens it again, or lets the screen go on.
    void RetrySavePlayerData() {
        object().SetActive(false);
        Save();
    }
    void ContinueWithoutSaving();

private:
    void ShowLateFailure();

    engine::Subscription watch_;
    int writing_ = 0;
};

}  // namespace Gulpa
