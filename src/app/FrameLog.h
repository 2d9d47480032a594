#pragma once

#include <chrono>
#include <fstream>
#include <string>

namespace app {

/// A line for every picture that the window shows, written as its swap returns: when, in microseconds of the system
/// clock (to set beside other programs' times), the milliseconds since the swap before, whether the window held the
/// picture before instead of drawing a new one, and the scene.
class FrameLog {
public:
    /// Throws if the file cannot be written.
    explicit FrameLog(const std::string& file);

    void Presented(bool held);

private:
    std::ofstream file_;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace app
