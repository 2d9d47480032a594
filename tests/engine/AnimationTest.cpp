/*
 * Runs tweens and an animator for set numbers of frames and checks where the objects stand at
 * chosen moments. The counts rest on sixty frames to a second: a tween of one second is unfinished
 * after 59 frames and done at the 60th. Callbacks write words to the journal, whose order shows
 * which came first.
 */
#include "engine/Probe.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"

namespace engine {
namespace {

using Animation = ProbeTest;

TEST_F(Animation, OfTwoTweensTheLaterWinsBothCompleteAndNoneOutlivesItsTarget) {
    Show(R"({"name": "a"}, {"name": "b"})");
    const auto note = [](const char* word) { return [word] { Probe::Write(word); }; };
    Tween::Move(Named("a"), {9, 9}, 1).OnComplete(note("early"));
    Tween::Move(Named("a"), {-1, 0}, 1).OnComplete(note("late"));
    Tween::Move(Named("b"), {1, 1}, 1).OnComplete(note("orphan"));
    // b goes after half a second, before its tween of one second is over, so "orphan" must not
    // reach the journal.
    Named("b").DestroyAfter(0.5F);
    EXPECT_EQ(JournalOf(59), "");
    EXPECT_EQ(JournalOf(1), "early late");
    EXPECT_EQ(Named("a").position(), Vec2(-1, 0));
}

TEST_F(Animation, JumpsArcLoopsTurnAndShakesEndWhereTheyBegan) {
    Show(R"({"name": "frog"}, {"name": "pendulum"}, {"name": "camera", "position": [1, 2]})");
    Tween::Jump(Named("frog"), {4, 0}, 2, 1, 1);
    Tween::MoveX(Named("pendulum"), 3, 0.5F).Loops(2, true);
    Tween::Shake(Named("camera"), 1, 0.5F, 50);
    Tween::Shake(Named("camera"), 0.5F, 0.5F, 50).Delay(0.2F);
    session().Frames(30);
    // Half way through its jump from x 0 to 4 the frog is at x 2 and at the full height of 2.
    EXPECT_NEAR(Distance(Named("frog").position(), {2, 2}), 0, 1e-3);
    EXPECT_NEAR(Named("pendulum").position().x, 3, 1e-3);
    // At frame 30 the first shake is due to end, but the second, delayed by 0.2, runs until 0.7
    // seconds and keeps the camera off its place.
    EXPECT_GT(Distance(Named("camera").position(), {1, 2}), 0.01);
    session().Frames(30);
    EXPECT_EQ(Named("frog").position(), Vec2(4, 0));
    EXPECT_EQ(Named("pendulum").position().x, 0);
    EXPECT_NEAR(Distance(Named("camera").position(), {1, 2}), 0, 1e-4);
}

TEST_F(Animation, ATriggerWaitsUntilItIsUsedAndAStateUndoesWhatItSwitched) {
    studio.Write("Boxer.json", R"({"parameters": {"Punch": "trigger", "Tired": 0, "Pace": 1},
        "states": {"idle": {}, "rest": {},
                   "punch": {"seconds": 1, "next": "idle", "rate": "Pace", "tracks": {"Fist": {"collider": [false, true], "x": [0, -2]}}}},
        "transitions": [{"to": "rest", "when": "Tired >= 2"}, {"to": "idle", "from": "rest", "when": "Tired < 2"},
                        {"to": "punch", "from": "idle", "when": "Punch"}]})");
    Show(
        R"({"name": "boxer", "Animator": "Boxer", "children": [{"name": "Fist", "position": [0.5, 0], "BoxCollider": {"enabled": false}}]})");
    Animator& animator = *Named("boxer").Get<Animator>();
    const auto fist = Named("Fist").Get<Collider>();
    animator.SetInt("Tired", 2);
    // Punch leads on from idle alone, so the trigger stays set through rest and is used once Tired
    // is 0 again.
    animator.SetTrigger("Punch");
    animator.SetTrigger("Unknown");
    session().Frames(5);
    EXPECT_EQ(animator.state(), "rest");

    animator.SetInt("Tired", 0);
    // At a Pace of 2 the punch of one second takes half a second: under way at 10 and 25 frames,
    // over by 40.
    animator.SetFloat("Pace", 2);
    session().Frames(10);
    EXPECT_EQ(animator.state(), "punch");
    EXPECT_FALSE(fist->enabled());
    session().Frames(15);
    EXPECT_TRUE(fist->enabled());
    EXPECT_LT(fist->position().x, -1);

    session().Frames(15);
    EXPECT_EQ(animator.state(), "idle");
    // idle has no tracks, so these values come back only if leaving punch restores them.
    EXPECT_FALSE(fist->enabled());
    EXPECT_EQ(fist->position().x, 0.5F);
}

}  // namespace
}  // namespace engine
