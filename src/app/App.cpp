#include "app/App.h"

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"

namespace app {
namespace {

void RegisterComponents() {
}

}  // namespace

std::string DefaultContentFolder() { return CONTENT_DIR; }
std::string DefaultBakedFolder() { return BAKED_DIR; }

/// From the bottom up; they are torn down in reverse.
struct App::Layers {
    engine::Engine engine;

    explicit Layers(const Options& options)
        : engine({options.contentFolder, options.bakedFolder, options.windowSize, options.seed}) {}
};

App::App(const Options& options) : layers_(std::make_unique<Layers>(options)) {
    RegisterComponents();
    if (!options.firstScene.empty()) engine::Scenes::Load(options.firstScene);
}

App::~App() = default;

void App::RunFrame() { layers_->engine.RunFrame(); }

}  // namespace app
