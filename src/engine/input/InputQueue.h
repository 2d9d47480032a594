#pragma once

/// The frame loop's side of `Input`.
namespace engine::InputQueue {

/// Handles the events that were pushed since the last frame.
void Run();
void SetFocus(bool focused);
bool hasFocus();
/// Whether what comes now may have been done while the window showed a picture kept from the scene before, as the new
/// one got ready. Presses, drags and keys are then dropped as they come, and those still waiting with them: they were
/// aimed at that picture, and must not land in a scene that the player has not seen. Lifts and changes of focus still
/// count, so that no finger stays down.
void SetPictureHeld(bool held);
void Reset();

}  // namespace engine::InputQueue
