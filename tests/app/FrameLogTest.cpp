/*
 * Writes two swaps through a frame log into a real file and reads it back with plain stream
 * extraction, then checks that a path which cannot be opened makes the constructor throw.
 */
#include "app/FrameLog.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "support/StudioTest.h"

namespace {

using FrameLog = StudioTest;

struct Line {
    long long swap = 0;
    double milliseconds = 0;
    int held = -1;
    std::string scene;
};

TEST_F(FrameLog, GivesEachSwapItsTimeItsIntervalAndTheScene) {
    Show("");
    const auto file = studio.path() / "frames.log";
    {
        app::FrameLog log(file.string());
        log.Presented(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        log.Presented(false);
    }
    // The log has gone out of scope by now, so everything it holds back until it closes is in the
    // file.
    std::ifstream read(file);
    std::string header;
    std::getline(read, header);
    EXPECT_EQ(header[0], '#');
    std::vector<Line> lines;
    // Extraction splits at white space, so a scene's name has to be one word.
    for (Line line; read >> line.swap >> line.milliseconds >> line.held >> line.scene;) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].held, 1);
    EXPECT_EQ(lines[1].held, 0);
    EXPECT_EQ(lines[1].scene, "Test");
    EXPECT_GE(lines[1].milliseconds, 20);
    // Swap stamps are in microseconds since the epoch, hence the division.
    EXPECT_NEAR(static_cast<double>(lines[1].swap - lines[0].swap) / 1000, lines[1].milliseconds, 2);
    const auto now =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
    EXPECT_NEAR(static_cast<double>(now.count() - lines[1].swap), 0, 1e6);
}

TEST_F(FrameLog, RefusesAFileThatCannotBeWritten) {
    EXPECT_THROW(app::FrameLog("/nowhere/frames.log"), std::runtime_error);
}

}  // namespace
