#pragma once

#include <functional>

namespace engine {

class Window;

/// Runs 60 frames to the second, whatever the display's rate, and shows and sounds them until the app quits.
void RunMainLoop(Window& window, const std::function<void()>& runFrame);

}  // namespace engine
