#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace app {

/// Where the build left them.
std::string DefaultContentFolder();
std::string DefaultBakedFolder();

/// How the app is started: by the command line, or by a test.
struct Options {
    std::string dataFolder;  ///< Empty for the user's own.
    std::string configFile;  ///< Empty for the one in content.
    engine::Vec2 windowSize{1600, 720};
    std::uint64_t seed = 1;
    bool developer = false;
    /// For play tests: the clock follows the frames, and nothing leaves the process.
    bool simulated = false;
    std::string firstScene = "StartScene";  ///< Empty for an empty world.
    std::string contentFolder = DefaultContentFolder();
    std::string bakedFolder = DefaultBakedFolder();
};

/// The whole program but for its window: services, engine and both games. There is one at a time.
class App {
public:
    /// The first scene is there after the first frame.
    explicit App(const Options& options);
    ~App();

    void RunFrame();

private:
    struct Layers;

    std::unique_ptr<Layers> layers_;
};

}  // namespace app
