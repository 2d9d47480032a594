/*
 * Runs the world one frame at a time over state that belongs to the process, not to the Engine
 * object. Construction and destruction both reset that state, so nothing of one world leaks into
 * the next. RunFrame reads input first and then simulates, but only if the window had focus when
 * the frame began.
 */
#include "engine/Engine.h"

#include "engine/Components.h"
#include "engine/animation/Animations.h"
#include "engine/content/Loader.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/input/InputQueue.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneChanges.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

bool quitRequested = false;

void ResetWorld() {
    Lifecycle::Reset();
    SceneChanges::Reset();
    Routines::Reset();
    Tweens::Reset();
    PhysicsWorld::Reset();
    InputQueue::Reset();
    Loader::Reset();
    Palette::SetCurrent({});
    Overlay::Clear();
    Clock::Reset();
    quitRequested = false;
}

void Simulate() {
    MainThread::RunPosted();
    Lifecycle::RunFirstFrames();
    // Physics follows the clock's own steps, so a frame may hold several of them or none.
    while (Clock::NextStep()) {
        Lifecycle::RunPhysicsSteps();
        PhysicsWorld::Step();
    }
    Lifecycle::RunFrames();
    Routines::Run();
    // Runs again so that what the scripts and routines have just created gets its first frame
    // before tweens and animators touch it.
    Lifecycle::RunFirstFrames();
    Tweens::Run();
    RunAnimators();
    Canvas::FollowCamera();
    Lifecycle::RunLateFrames();
    // The late frames may have moved the camera, so the canvases follow it a second time.
    Canvas::FollowCamera();
    Lifecycle::RunDestruction();
    SceneChanges::Run();
}

}  // namespace

Engine::Engine(const Options& options) {
    RegisterComponents();
    ResetWorld();
    Resources::SetFolders(options.contentFolder, options.bakedFolder);
    // First of all, so that whatever lays itself out after a resize finds the interface in its new place.
    reshaped_ = Screen::reshaped().Subscribe(Canvas::FollowCamera);
    Screen::SetWindowSize(options.windowSize);
    Random::Seed(options.seed);
}

Engine::~Engine() {
    ResetWorld();
    // ResetWorld leaves posted work alone; only the destructor drops it.
    MainThread::Clear();
}

void Engine::RunFrame() {
    // The frame in which focus is lost still runs, so that scripts see the fingers lifted.
    const bool ticking = InputQueue::hasFocus();
    if (ticking) {
        Clock::BeginFrame();
        Overlay::Clear();
    }
    InputQueue::Run();
    if (ticking) Simulate();
    // The flag stays set, so quitting() remains true and later frames take focus away again until
    // the world is reset.
    if (quitRequested) InputQueue::SetFocus(false);
}

void Application::Quit() { quitRequested = true; }
bool Application::quitting() { return quitRequested; }
bool Application::hasFocus() { return InputQueue::hasFocus(); }

}  // namespace engine
