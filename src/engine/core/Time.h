#pragma once

/// The game's clocks, in seconds. A frame is always 1/60 s of real time.
namespace engine::Time {

/// The scaled time of one physics step.
constexpr float step() { return 1.0F / 60; }
constexpr float realDelta() { return 1.0F / 60; }
/// The scaled time of this frame; inside a physics step, that of the step.
float delta();

double now();
double realNow();
long frame();

/// A new scale counts from the next frame.
float scale();
void SetScale(float scale);

}  // namespace engine::Time
