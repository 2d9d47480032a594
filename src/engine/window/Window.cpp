/*
 * Opens an SDL window with an OpenGL ES 2 context and translates SDL's events into input events.
 * ReadEvents empties SDL's queue through Handle, which passes keys, fingers and the mouse to their
 * own functions, and then reports a changed size to Screen. Pointer positions leave here in
 * drawable pixels, whatever units SDL gave them in. The main loop calls ReadEvents before it runs
 * frames and Present after it has drawn.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

constexpr int leastWidth = 480, leastHeight = 270;

// Call it straight after the SDL call that failed, as SDL_GetError tells of the latest error.
[[noreturn]] void Fail(const std::string& problem) { throw std::runtime_error(problem + " (" + SDL_GetError() + ")"); }

void StartVideo(bool offscreen) {
    // Without these two, SDL also makes mouse events out of touches and touches out of the mouse,
    // and one tap would arrive as two pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (offscreen) {
        // The override priority wins even over a driver named in the environment. It has to be set
        // before the video starts, which is when SDL picks the driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Leaves an interrupt from the terminal to end the process, where SDL would turn it into a
        // quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    const std::string noDisplay = "there is no display to open a window on; is DISPLAY or WAYLAND_DISPLAY set?";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(noDisplay);
    // Left to itself, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by hint or environment is accepted, even one that shows nothing.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error(noDisplay);
}

/// Keeps the shape, and leaves room for the window's frame.
Vec2 FitToDesktop(Vec2 size) {
    constexpr float share = 0.92F;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const Vec2 room = Vec2(desktop.w, desktop.h) / size;
    const float fit = std::min(room.x, room.y);
    // For 1600 by 720 on a desktop with 1280 by 720 free, the shares are 0.8 and 1; the smaller
    // times 0.92 gives about 1178 by 530. A size that already fits is left as it is.
    return fit < 1 ? size * (fit * share) : size;
}

void HandleKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    // Comes before the test for repeats, so holding Backspace goes on erasing while the other keys
    // count once a press.
    if (code == SDLK_BACKSPACE) Input::Push({Kind::Backspace});
    if (key.repeat != 0) return;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) Input::Push({Kind::Back});
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) Input::Push({Kind::Enter});
}

}  // namespace

Window::Window(const Options& options) {
    try {
        Open(options);
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so whatever Open had got is
        // released here.
        Close();
        throw;
    }
}

Window::~Window() { Close(); }

void Window::Open(const Options& options) {
    StartVideo(options.offscreen);
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A picture taken offscreen gets exactly the size asked for, whatever the desktop.
    const Vec2 size = options.offscreen ? options.size : FitToDesktop(options.size);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ToInt(size.x),
                               ToInt(size.y), flags);
    if (!window_) Fail("cannot open a window");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) Fail("cannot start OpenGL ES 2");
    if (options.offscreen) return;
    SDL_SetWindowMinimumSize(window_, leastWidth, leastHeight);
    // Swaps wait for the display's refresh. This acts on the current context, which creating it
    // has just made current.
    SDL_GL_SetSwapInterval(1);
}

void Window::Close() {
    // The context goes before its window. Either may be null when Open failed halfway.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::size() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    // At least 1 each way, so nobody who divides by the size meets a zero.
    return {std::max(width, 1), std::max(height, 1)};
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

void Window::ReadEvents() {
    // Switches SDL's text input only when the wish differs from its state; on a phone this also
    // brings up or hides the keyboard.
    if (Input::wantsText() != (SDL_IsTextInputActive() == SDL_TRUE))
        Input::wantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
    // The size is compared after the events, so resizing needs no case in Handle.
    if (size() != Screen::windowSize()) Screen::SetWindowSize(size());
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_KEYDOWN: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input::Push({.kind = Kind::Text, .text = event.text.text});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleTouch(event);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Push({Kind::FocusLost});
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input::Push({Kind::FocusGained});
            return;
        default: return HandleMouse(event);
    }
}

void Window::HandleMouse(const SDL_Event& event) {
    // The mouse acts as a finger: it moves only while the left button is down, and hovering is not
    // reported.
    if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK) != 0) {
        Input::Push({Kind::Move, ToPixels(event.motion.x, event.motion.y)});
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        if (event.button.button != SDL_BUTTON_LEFT) return;
        Input::Push(
            {event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up, ToPixels(event.button.x, event.button.y)});
    } else if (event.type == SDL_MOUSEWHEEL) {
        int x = 0, y = 0;
        // SDL gives the pointer's place in window points, so it is converted like the other mouse
        // positions.
        SDL_GetMouseState(&x, &y);
        Input::Push({.kind = Kind::Wheel, .position = ToPixels(x, y), .wheel = event.wheel.preciseY});
    }
}

void Window::HandleTouch(const SDL_Event& event) {
    // Held as an optional to compare with the slots; an empty slot equals no id, not even 0.
    const std::optional<std::int64_t> id = event.tfinger.fingerId;
    auto touch = std::ranges::find(touches_, id);
    if (touch == touches_.end()) {
        // A move or lift of a finger that was never seen landing is dropped.
        if (event.type != SDL_FINGERDOWN) return;
        // The first free slot is reused, and the others keep theirs: when finger 1 of two lifts,
        // the next to land becomes 1 while 2 stays 2.
        touch = std::ranges::find(touches_, std::optional<std::int64_t>());
        if (touch == touches_.end()) touch = touches_.insert(touch, id);
    }
    *touch = event.type == SDL_FINGERUP ? std::nullopt : id;
    const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Down : event.type == SDL_FINGERUP ? Kind::Up : Kind::Move;
    // SDL gives touches as shares of the window: 0.5 across 1600 pixels is 800. The slot may be
    // empty by now, but its place still gives the number.
    Input::Push(
        {kind, Vec2(event.tfinger.x, event.tfinger.y) * size(), static_cast<int>(touch - touches_.begin()) + 1});
}

/// On a dense display a window has more pixels than points.
Vec2 Window::ToPixels(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // With 800 points across 1600 pixels, x = 100 becomes 200.
    return Vec2(x, y) * size() / Vec2(std::max(width, 1), std::max(height, 1));
}

}  // namespace engine
