#pragma once

/// The frame loop's side of `Input`.
namespace engine::InputQueue {

/// Handles the events that were pushed since the last frame.
void Run();
void SetFocus(bool focused);
bool hasFocus();
void Reset();

}  // namespace engine::InputQueue
