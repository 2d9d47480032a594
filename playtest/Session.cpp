/*
 * Drives the app frame by frame in a player's place: input is pushed as an event, and a frame is
 * run so that the app takes it in. Apart from the last frame before a restart, time passes through
 * Frames, which counts the frame, settles file writes, runs the app once and turns a logged
 * exception into a thrown Failure. Waits are numbers of frames worked out from seconds. Widgets
 * are found and checked through Sight, scrolled to if need be and tapped at their centre. The
 * window and renderer come into being with the first picture.
 */
#include "playtest/Session.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Layout.h"
#include "engine/window/Window.h"
#include "platform/files/Files.h"
#include "playtest/Dump.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace playtest {

using namespace engine;
using Kind = InputEvent::Kind;

namespace {

constexpr float secondsToSettle = 2;
// Fingers are numbered from 0 to 9; `fingers_.at` throws for any other number.
constexpr int mostFingers = 10;

// With a frame of 1/60 s, 2 seconds make 120 frames. Zero or negative seconds give a count that
// runs no frame.
int FramesIn(float seconds) { return ToInt(std::round(seconds / Time::realDelta())); }

}  // namespace

/// The hidden window and renderer that pictures are drawn with.
struct Session::Display {
    // The order of the members matters: the window is made before the renderer and destroyed after
    // it.
    Window window{{.size = Screen::windowSize(), .offscreen = true}};
    Renderer renderer{Textures::Waiting::Always};
};

Session::Session(app::Options options) : options_(std::move(options)), fingers_(mostFingers) {
    options_.simulated = true;
    // The temporary folder belongs to the session and not to the app, so its data outlasts a
    // restart.
    if (options_.dataFolder.empty()) options_.dataFolder = temporaryData_.emplace().path();
    Log::SetQuiet(true);
    // The listener goes in before Start, so that it also hears the first frame. It merely stores
    // an exception, under the lock; the throw waits for CheckLog, outside the app's own code.
    logListener_ = Log::Listen([this](const std::string& message, const std::string& origin, LogType type) {
        const std::scoped_lock lock(exceptionsMutex_);
        if (type == LogType::Exception) exceptions_.push_back(origin.empty() ? message : origin + ": " + message);
    });
    Start();
}

// Defined here because destroying the unique_ptr needs the complete Display.
Session::~Session() = default;

void Session::Start() {
    app_ = std::make_unique<app::App>(options_);
    Frames(1);
}

// The app gets one more frame to act on the quit, and is destroyed before `whileOff` runs. That
// frame is not counted, and an exception logged in it surfaces in the new app's first frame. There
// is no app to quit if an earlier restart threw before making one.
void Session::Restart(const std::function<void()>& whileOff) {
    if (app_) {
        Application::Quit();
        app_->RunFrame();
        app_.reset();
    }
    if (whileOff) whileOff();
    Start();
}

void Session::Fail(std::string_view problem) const {
    throw Failure(fmt::format("frame {}, scene {}: {}", frame_, Scenes::current(), problem));
}

// Takes the whole list and releases the lock before failing. The list is left empty, so an
// exception is reported once; of several, the first is named and the others are dropped.
void Session::CheckLog() {
    std::unique_lock lock(exceptionsMutex_);
    const std::vector<std::string> thrown = std::exchange(exceptions_, {});
    lock.unlock();
    if (!thrown.empty()) Fail("exception in " + thrown.front());
}

void Session::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        ++frame_;
        // Saves asked for between frames count as asked before the next.
        if (waitsForWrites_) platform::Files::Settle();
        app_->RunFrame();
        if (waitsForWrites_) platform::Files::Settle();
        CheckLog();
    }
}

void Session::Run(float seconds) { Frames(FramesIn(seconds)); }

// The condition is asked before the first frame and again after the last, so zero seconds still
// ask it once, and a condition that already holds costs no frame.
bool Session::RunUntil(const std::function<bool()>& done, float seconds) {
    for (int left = FramesIn(seconds); !done(); --left) {
        if (left <= 0) return false;
        Frames(1);
    }
    return true;
}

void Session::WaitForScene(std::string_view name, float seconds) {
    if (!RunUntil([&] { return Scenes::current() == name; }, seconds))
        Fail(fmt::format("the scene {} did not come within {} s", name, seconds));
}

void Session::WaitForText(std::string_view text, float seconds) {
    if (!RunUntil([&] { return ShowsText(text); }, seconds)) {
        Fail(fmt::format("no label showed \"{}\" within {} s; there is: {}", text, seconds,
                         fmt::join(VisibleTexts(), " | ")));
    }
}

bool Session::ShowsText(std::string_view text) const {
    return std::ranges::any_of(VisibleTexts(),
                               [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

void Session::LoadScene(std::string_view name) {
    Scenes::Load(name);
    Frames(1);
}

bool Session::CanPress(std::string_view name) const { return std::ranges::any_of(WidgetsNamed(name), IsInReach); }

void Session::Press(std::string_view name) { Press(WidgetToPress(name)); }

// Looks the name up afresh in every pass, as widgets come and go between frames. The first match
// within reach wins. When time runs out, a match out of reach is returned all the same, so that
// Press can say what stands in its way.
Object& Session::WidgetToPress(std::string_view name) {
    for (int left = FramesIn(secondsToSettle);; --left) {
        const std::vector<Ref<Object>> named = WidgetsNamed(name);
        const auto found = std::ranges::find_if(named, IsInReach);
        if (found != named.end()) return **found;
        if (left == 0 && !named.empty()) return *named.front();
        if (left == 0)
            Fail(
                fmt::format("nothing to press is called \"{}\"; there is: {}", name, fmt::join(VisibleTexts(), " | ")));
        // ScrollToward runs a frame itself when it scrolls, so a pass costs one frame either way.
        if (named.empty() || !ScrollToward(*named.front())) Frames(1);
    }
}

void Session::Press(Object& widget) {
    const Ref<Object> target = widget;
    // Taken now, as the widget may be gone when the path is needed for a message.
    const std::string path = widget.path();
    // The body is empty because ScrollToward does the work, one notch and one frame at a time,
    // until the centre is inside the list or time is up.
    for (int left = FramesIn(secondsToSettle); left > 0 && target && ScrollToward(*target); --left) {
    }
    if (!target) Fail(path + " went away");
    if (const std::string obstacle = ObstacleTo(widget); !obstacle.empty()) Fail(path + " " + obstacle);
    TapWorld(CenterOf(widget));
}

Vec2 Session::PixelToPress(std::string_view name) { return PixelOf(CenterOf(WidgetToPress(name))); }

/// Turns the wheel by a notch, in one frame, when the widget lies outside the list that it is in.
bool Session::ScrollToward(const Object& widget) {
    const auto scroll = widget.GetInParents<Scroll>();
    if (!scroll) return false;
    const Bounds window = scroll->object().rect()->worldBounds();
    // A tap goes to the centre, so a widget with just its edge cut off needs no scrolling.
    if (window.Contains(CenterOf(widget))) return false;
    const Vec2 away = CenterOf(widget) - window.center();
    // The distance does not count, just its sign: one call turns one notch, and the callers repeat
    // it.
    const float notches = Sign(scroll->horizontal ? -away.x : away.y);
    Input::Push({.kind = Kind::Wheel, .position = PixelOf(window.center()), .wheel = notches});
    Frames(1);
    return true;
}

void Session::Tap(Vec2 pixel) {
    Down(pixel);
    Up();
}

void Session::Down(Vec2 pixel, int finger) {
    // The assignment inside the event remembers where this finger is, because Up takes no position
    // and lifts it there.
    Input::Push({Kind::Down, fingers_.at(finger) = pixel, finger});
    Frames(1);
}

void Session::Move(Vec2 pixel, int finger) {
    Input::Push({Kind::Move, fingers_.at(finger) = pixel, finger});
    Frames(1);
}

void Session::Up(int finger) {
    Input::Push({Kind::Up, fingers_.at(finger), finger});
    Frames(1);
}

Vec2 Session::PixelOf(Vec2 worldPoint) { return Screen::ToWindow(Camera::main()->WorldToScreen(worldPoint)); }

void Session::Type(std::string_view text) {
    while (!text.empty()) {
        // Ordinary characters up to the next control character go in as one event. A control
        // character at the front gives a length of 0, raised to 1 so that the loop moves on.
        // "ab\ncd" becomes the text "ab", Enter and the text "cd", in three frames.
        const size_t length = std::max<size_t>(1, std::min(text.size(), text.find_first_of("\n\b")));
        const Kind kind = text[0] == '\n' ? Kind::Enter : text[0] == '\b' ? Kind::Backspace : Kind::Text;
        Input::Push({.kind = kind, .text = std::string(text.substr(0, length))});
        text.remove_prefix(length);
        Frames(1);
    }
}

void Session::Back() {
    Input::Push({Kind::Back});
    Frames(1);
}

void Session::SetFocus(bool focused) {
    Input::Push({focused ? Kind::FocusGained : Kind::FocusLost});
    Frames(1);
}

void Session::Script(std::string_view steps) { RunScript(*this, steps); }

Picture Session::Capture() {
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler driverLeaks;  // The GL driver does not free its tables when it is unloaded.
#endif
    // A display made for another window size cannot be kept; the old one is destroyed before its
    // successor is made.
    if (!display_ || display_->window.size() != Screen::windowSize()) {
        display_.reset();
        display_ = std::make_unique<Display>();
    }
    display_->renderer.Draw();
    // Drawing happens outside Frames, so its exceptions have to be asked for here.
    CheckLog();
    return display_->renderer.Read();
}

void Session::Shot(const std::string& pngFile) { Capture().SavePng(pngFile); }

std::string Session::Dump() const { return DumpScene(); }

}  // namespace playtest
