/*
 * Appends one line of timing for each presented picture, after a header that names the columns.
 */
#include "app/FrameLog.h"

#include <iomanip>
#include <stdexcept>

#include "engine/scene/Scenes.h"

namespace app {

// The first interval counts from here, as there is no swap before it.
FrameLog::FrameLog(const std::string& file) : file_(file), last_(std::chrono::steady_clock::now()) {
    if (!file_) throw std::runtime_error("cannot write " + file);
    file_ << "# swap_us ms held scene" << std::endl;
}

void FrameLog::Presented(bool held) {
    // The interval comes from the steady clock, so that setting the system's clock cannot distort
    // it.
    const auto now = std::chrono::steady_clock::now();
    const auto wall = std::chrono::system_clock::now().time_since_epoch();
    const double milliseconds = std::chrono::duration<double, std::milli>(now - last_).count();
    last_ = now;
    // Flushed at once, so that a program can follow the frames while they are shown.
    file_ << std::chrono::duration_cast<std::chrono::microseconds>(wall).count() << ' ' << std::fixed
          << std::setprecision(3) << milliseconds << ' ' << (held ? 1 : 0) << ' ' << engine::Scenes::current()
          << std::endl;
}

}  // namespace app
