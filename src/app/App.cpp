#include "app/App.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "gulpa/creatures/Components.h"
#include "gulpa/menus/Components.h"
#include "gulpa/stage/Components.h"
#include "platform/Platform.h"
#include "shell/Shell.h"
#include "tanko/aliens/Components.h"
#include "tanko/level/Components.h"
#include "tanko/pets/Components.h"
#include "tanko/scenes/Components.h"
#include "tanko/scenes/pocket/Components.h"
#include "tools/Components.h"

namespace app {
namespace {

void RegisterComponents() {
    RegisterShellComponents();
    Tanko::RegisterLevelComponents();
    Tanko::RegisterAlienComponents();
    Tanko::RegisterSceneComponents();
    Tanko::RegisterPetComponents();
    Tanko::RegisterPocketComponents();
    Gulpa::RegisterStageComponents();
    Gulpa::RegisterCreatureComponents();
    Gulpa::RegisterMenuComponents();
    Tools::RegisterComponents();
}

/// Sheet pages of many megabytes come and go at every change of scene. Blocks this large are taken from the system one
/// by one and given back when freed; left alone, the allocator would raise that bar after the first and keep all that
/// the scenes before had freed.
void GiveLargeBlocksBack() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

std::string ConfigFile(const Options& options) {
    return options.configFile.empty() ? options.contentFolder + "/cloud/ConfigGame.json" : options.configFile;
}

}  // namespace

std::string DefaultContentFolder() { return CONTENT_DIR; }
std::string DefaultBakedFolder() { return BAKED_DIR; }

/// From the bottom up; they are torn down in reverse.
struct App::Layers {
    platform::Platform platform;
    engine::Engine engine;

    explicit Layers(const Options& options)
        : platform({options.dataFolder, ConfigFile(options), options.simulated}),
          engine({options.contentFolder, options.bakedFolder, options.windowSize, options.seed}) {}
};

App::App(const Options& options) : layers_(std::make_unique<Layers>(options)) {
    GiveLargeBlocksBack();
    RegisterComponents();
    ResetGameState(options.developer);
    if (!options.firstScene.empty()) engine::Scenes::Load(options.firstScene);
}

App::~App() = default;

void App::RunFrame() { layers_->engine.RunFrame(); }

}  // namespace app
