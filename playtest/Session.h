#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "engine/core/Event.h"
#include "engine/render/Picture.h"
#include "engine/scene/Object.h"
#include "playtest/TemporaryFolder.h"

namespace playtest {

using engine::Vec2;

/// Says what went wrong in a play test, and in which frame.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The real app with no display, on a virtual clock, acted on as a finger would.
/// Whatever goes wrong throws a `Failure`; so does any exception that the app logs.
class Session {
public:
    static constexpr float patience = 30;  ///< Seconds.

    /// Starts the app and runs its first frame. Without a data folder it gets a temporary one.
    explicit Session(app::Options options = {});
    ~Session();

    /// Quits as a user would, and starts again on the same data folder; `options()` may be changed before.
    /// `whileOff` runs in between, when nothing holds the folder.
    void Restart(const std::function<void()>& whileOff = {});
    app::Options& options() { return options_; }
    /// Frames since the session began, across restarts.
    long frame() const { return frame_; }

    void Frames(int count);
    /// Whether each frame waits for the files asked to be written before and in it, as it does unless told otherwise:
    /// so that a save's outcome comes in the next frame however fast the disk is, and a run repeats.
    void WaitForWrites(bool wait) { waitsForWrites_ = wait; }
    /// Real seconds, whatever the time scale.
    void Run(float seconds);
    /// False when the time runs out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float seconds = patience);
    void WaitForScene(std::string_view name, float seconds = patience);
    void WaitForText(std::string_view text, float seconds = patience);
    /// Whether a visible label contains the text.
    bool ShowsText(std::string_view text) const;
    /// Goes straight to a scene, which no finger could.
    void LoadScene(std::string_view name);

    /// Taps the visible widget with that label, handler or object name, scrolling to it if need be.
    /// It waits a moment for one that is still sliding in, and fails if it is unusable or covered.
    void Press(std::string_view name);
    /// Whether `Press` would find it within reach right now.
    bool CanPress(std::string_view name) const;
    void Press(engine::Object& widget);
    /// Where `Press` would tap that widget, if it need not scroll to it; for a real pointer to go.
    Vec2 PixelToPress(std::string_view name);

    // Positions are window pixels from the top left. Each call runs one frame, a tap two.
    void Tap(Vec2 pixel);
    void Down(Vec2 pixel, int finger = 0);
    void Move(Vec2 pixel, int finger = 0);
    void Up(int finger = 0);
    void TapWorld(Vec2 point) { Tap(PixelOf(point)); }
    void DownWorld(Vec2 point, int finger = 0) { Down(PixelOf(point), finger); }
    void MoveWorld(Vec2 point, int finger = 0) { Move(PixelOf(point), finger); }
    static Vec2 PixelOf(Vec2 worldPoint);

    /// A line break is the Enter key, and \b is Backspace.
    void Type(std::string_view text);
    void Back();
    void SetFocus(bool focused);

    /// Runs steps, one to a line, as `playtest script` does.
    void Script(std::string_view steps);

    /// GL starts with the first picture.
    engine::Picture Capture();
    void Shot(const std::string& pngFile);
    /// The scene as JSON.
    std::string Dump() const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Display;

    void Start();
    void CheckLog();
    bool ScrollToward(const engine::Object& widget);
    engine::Object& WidgetToPress(std::string_view name);

    app::Options options_;
    std::optional<TemporaryFolder> temporaryData_;
    std::mutex exceptionsMutex_;
    std::vector<std::string> exceptions_;
    engine::Subscription logListener_;
    std::unique_ptr<app::App> app_;
    std::unique_ptr<Display> display_;
    std::vector<Vec2> fingers_;
    long frame_ = 0;
    bool waitsForWrites_ = true;
};

}  // namespace playtest
