/*
 * Keeps all clock state in one struct that advances by whole frames, not by the system's clock.
 * Each frame calls BeginFrame once and then NextStep until it returns false; that last call also
 * switches delta back from the step's time to the frame's.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/Suspension.h"

namespace engine {
namespace {

constexpr float fastestScale = 100;

struct {
    long frame = 0;
    double now = 0;
    float scale = 1;
    float frameDelta = Time::realDelta();
    float stepsDue = 0;
    bool inStep = false;
    bool suspended = false;
} timing;

}  // namespace

float Time::delta() { return timing.inStep ? step() : timing.frameDelta; }
double Time::now() { return timing.now; }
double Time::realNow() { return static_cast<double>(timing.frame) * realDelta(); }
long Time::frame() { return timing.frame; }
float Time::scale() { return timing.scale; }
void Time::SetScale(float scale) { timing.scale = Clamp(scale, 0, fastestScale); }
void Time::SetSuspended(bool suspended) { timing.suspended = suspended; }
bool Time::suspended() { return timing.suspended; }

// The frame count restarts too, and with it realNow, against which MainThread measures its due
// times.
void Clock::Reset() { timing = {}; }

void Clock::BeginFrame() {
    ++timing.frame;
    const float scale = timing.suspended ? 0 : timing.scale;
    timing.frameDelta = Time::realDelta() * scale;
    timing.now += timing.frameDelta;
    // Fractions carry over: a scale of 0.5 makes a step due every second frame, and 2 makes two
    // due in each.
    timing.stepsDue += scale;
}

bool Clock::NextStep() {
    timing.inStep = timing.stepsDue >= 1;
    if (timing.inStep) timing.stepsDue -= 1;
    return timing.inStep;
}

float Clock::lag() { return timing.stepsDue * Time::step(); }

}  // namespace engine
