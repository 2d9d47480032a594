#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/Scenes.h"
#include "playtest/Session.h"

/// Runs the real app, without a window, on a data folder of its own.
///
/// Set `options` and write to `data` first, if need be; then `Start()` the app and act through `session()`.
class AppTest : public testing::Test {
protected:
    AppTest() { options.dataFolder = data.path(); }

    /// Up to and including the first frame of the start scene.
    playtest::Session& Start() { return session_.emplace(options); }
    /// Starts the app, lets it leave its start scene, and then loads a scene.
    playtest::Session& StartIn(std::string_view scene) {
        Start();
        EXPECT_TRUE(session().RunUntil([&] { return engine::Scenes::current() != options.firstScene; }));
        session().LoadScene(scene);
        return session();
    }
    /// With no scene at all.
    playtest::Session& StartEmpty() {
        options.firstScene.clear();
        return Start();
    }
    /// Quits as a user would, and starts again on the same data folder.
    playtest::Session& Restart() {
        session().Restart();
        return session();
    }
    /// Ends the app with no warning, as a crash would. `Start` may follow.
    void Kill() { session_.reset(); }

    playtest::Session& session() { return session_.value(); }

    playtest::TemporaryFolder data;
    app::Options options;

private:
    std::optional<playtest::Session> session_;
};
