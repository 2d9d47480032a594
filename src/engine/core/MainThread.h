#pragma once

#include <functional>

/// The queue through which other threads, and callbacks that must not act at once, reach the game.
namespace engine::MainThread {

/// Runs the action in the next frame, on the main thread. May be called from any thread.
void Post(std::function<void()> action);

/// Runs the action on the main thread in the first frame that begins at least `realSeconds` of real time from now.
/// Only from the main thread.
void PostAfter(double realSeconds, std::function<void()> action);

/// Runs what was posted before this call, in order, and then what is due of what was posted for later. The frame does
/// this; so may a test without frames.
void RunPosted();

/// Drops what is waiting, also for later.
void Clear();

}  // namespace engine::MainThread
