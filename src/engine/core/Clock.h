#pragma once

/// The frame loop's side of `Time`.
namespace engine::Clock {

void Reset();
void BeginFrame();
/// Whether another physics step is due in this frame; `Time::delta` is the step's until it says no.
bool NextStep();
/// Scaled seconds that the physics is behind.
float lag();

}  // namespace engine::Clock
