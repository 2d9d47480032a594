#pragma once

#include <functional>

namespace engine {

class Window;

/// Runs 60 frames to the second, whatever the display's rate, and shows and sounds them until the app quits.
/// `presented`, if given, is called as each picture's swap returns, with whether the picture was the one before.
void RunMainLoop(Window& window, const std::function<void()>& runFrame,
                 const std::function<void(bool held)>& presented = {});

}  // namespace engine
