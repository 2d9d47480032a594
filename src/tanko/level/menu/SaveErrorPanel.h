#pragma once

#include <functional>

#include "data/tanko/GameData.h"
#include "engine/core/Event.h"
#include "tanko/Common.h"

namespace Tanko {

/// The dialog of a menu scene that saves as it goes: it stays open while the data folder refuses the save. Continue
/// closes it, and so does a retry that is written; either then goes on with what was waiting for the save. It also
/// shows a cloud save of the bundle that failed after its own screen had stopped waiting for it.
class SaveErrorPanel : public Component {
public:
    using Save = void (*)(GameData::Written written);

    /// Covers the screen while a step waits for its save, so that the dialog which began the step takes no more
    /// presses until the step goes on or its save fails.
    Ref<Object> savingPanel;

    static void Describe(Schema<SaveErrorPanel>& schema);

    /// Runs `save`, one of the data hub's, and then `then` once the file is written, or when the dialog that it
    /// opened is closed.
    void SaveThen(Save save, std::function<void()> then = {});
    bool IsOpen() const { return object().activeSelf(); }

    /// Opens the dialog for a late failure that is due, and for each one that comes while the screen keeps the
    /// subscription. A retry from there is then watched until the cloud takes it.
    [[nodiscard]] engine::Subscription ShowLateFailures();

    void _InternetErrorPanel_TryagainButton();
    void _InternetErrorPanel_ContinueButton();

protected:
    // However the dialog comes and goes, the saving panel is never left showing under it.
    void OnEnable() override { ShowWaiting(); }
    void OnDisable() override { ShowWaiting(); }

private:
    /// Runs the save, and goes on once it is written.
    void Run();
    void GoOn();
    void ShowLateFailure();

    /// Shows the saving panel while a step waits for one of the saves that are under way, and the dialog is closed.
    void ShowWaiting();

    Save save_ = nullptr;
    std::function<void()> then_;
    int saving_ = 0;  ///< Saves whose file has not answered yet.
    engine::Subscription watch_;
};

}  // namespace Tanko
