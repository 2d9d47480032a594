#include "engine/window/MainLoop.h"

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneChanges.h"
#include "engine/window/Window.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto framePeriod = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
constexpr auto idlePause = std::chrono::milliseconds(80);
/// After a longer stall the game drops the time instead of racing through it.
constexpr int mostFramesAtOnce = 5;

}  // namespace

void RunMainLoop(Window& window, const std::function<void()>& runFrame,
                 const std::function<void(bool held)>& presented) {
    Renderer renderer;
    Clock::time_point due = Clock::now();
    for (;;) {
        std::this_thread::sleep_until(due);
        window.ReadEvents();

        const Clock::time_point now = Clock::now();
        if (renderer.isHolding()) {
            // While a new scene's pages are read, the game waits with it, as it would for a frame that took that long;
            // the window is shown again at the usual pace.
            if (Application::quitting()) return;
            due += framePeriod;
        }
        for (int frame = 0; frame < mostFramesAtOnce && due <= now && !renderer.isHolding(); ++frame) {
            runFrame();
            due += framePeriod;
            if (Application::quitting()) return;
            // The picture is kept as this frame is drawn, before the next builds the new scene.
            if (SceneChanges::IsDue()) break;
        }
        due = Application::hasFocus() ? std::max(due, now) : now + idlePause;

        if (Mixer* mixer = Mixer::current()) mixer->Update(Application::hasFocus());
        renderer.Draw();
        window.Present();
        if (presented) presented(renderer.isHolding());
    }
}

}  // namespace engine
