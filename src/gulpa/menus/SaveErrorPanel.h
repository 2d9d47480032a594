#pragma once

#include "engine/scene/Component.h"

namespace Gulpa {

/// The dialog of a menu screen that saves as it goes: it stays open while the data folder refuses the progress.
class SaveErrorPanel : public engine::Component {
public:
    static void Describe(engine::Schema<SaveErrorPanel>& schema);

    /// Saves the progress, and opens the dialog when it could not be written.
    void Save();
    bool IsOpen() const { return object().activeSelf(); }

    void RetrySavePlayerData() { Save(); }
    void ContinueWithoutSaving() { object().SetActive(false); }
};

}  // namespace Gulpa
