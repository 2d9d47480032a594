#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

/// The running game world, with no window. There is one at a time; destroying it tears down every object.
class Engine {
public:
    struct Options {
        std::string contentFolder;
        std::string bakedFolder;
        Vec2 windowSize{1600, 720};
        std::uint64_t seed = 1;
    };

    explicit Engine(const Options& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Advances the world by 1/60 s. Without focus only input is read.
    void RunFrame();

private:
    Subscription reshaped_;
};

namespace Application {

/// Tells the scripts that focus is lost, at the end of the frame, and asks whoever runs the frames to stop.
void Quit();
bool quitting();
bool hasFocus();

}  // namespace Application
}  // namespace engine
