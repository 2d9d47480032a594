#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The window, with its GL context. It turns what the user does into input events.
class Window {
public:
    struct Options {
        std::string title;
        Vec2 size{1600, 720};
        bool fullscreen = false;
        /// Needs no display and shows nothing: for screenshots.
        bool offscreen = false;
    };

    /// Throws, with a message for the user, when there is no display or no GL.
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// In pixels.
    Vec2 size() const;
    void ReadEvents();
    void Present();

private:
    void Open(const Options& options);
    void Close();
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleTouch(const SDL_Event& event);
    Vec2 ToPixels(int x, int y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    /// The system's id of each finger that is down, at the finger's number less one; the mouse is finger 0.
    std::vector<std::optional<std::int64_t>> touches_;
};

}  // namespace engine
