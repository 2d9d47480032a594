/*
 * Coroutines are started on two probes and write to the shared journal, so the tests can read when
 * each one starts, waits, resumes or is cut off. Start runs a routine up to its first wait, and
 * later frames resume it. Sixty frames make one second.
 */
#include "engine/Probe.h"

namespace engine {
namespace {

/// Two probes, a and b, that routines run on.
class Routines : public ProbeTest {
protected:
    void SetUp() override { Show(R"({"name": "a", "Probe": {}}, {"name": "b", "Probe": {}})"); }
};

Routine Say(std::string word, float seconds) {
    Probe::Write(word + "<");
    co_await Seconds(seconds);
    Probe::Write(word + ">");
}

TEST_F(Routines, RunAtOnceToTheFirstWaitAndResumeInStartOrder) {
    ProbeOf("b").Start(Say("one", 1));
    ProbeOf("a").Start(Say("two", 1));
    ProbeOf("a").Start(Say("now", 0));
    EXPECT_EQ(Journal(), "one< two< now<");
    // A wait of 0 seconds still lasts until the next frame. After 1 + 58 frames the one-second
    // waits are a frame short, and then b's routine resumes before a's because it was started
    // first.
    EXPECT_EQ(JournalOf(1), "now>");
    EXPECT_EQ(JournalOf(58), "");
    EXPECT_EQ(JournalOf(1), "one> two>");
}

// The flag is held by reference across the waits, so it must outlive the routine.
Routine Nested(const bool& go) {
    co_await Say("inner", 0);
    co_await Until([&go] { return go; });
    Probe::Write("went");
    co_await RealSeconds(0.5F);
    Probe::Write("real");
}

TEST_F(Routines, NestWaitForConditionsAndCountRealTimeWhileTheClockStands) {
    bool go = false;
    ProbeOf("a").on["frame"] = [&, once = true]() mutable {
        if (std::exchange(once, false)) ProbeOf("a").Start(Nested(go));
    };
    EXPECT_EQ(JournalOf(1), "inner<") << "a wait takes a frame, even one begun before the routines' turn";
    Time::SetScale(0);
    EXPECT_EQ(JournalOf(5), "inner>");
    go = true;
    // The condition is met in the first of these 30 frames, and half a second is 30 more, so
    // "real" falls in the 31st.
    EXPECT_EQ(JournalOf(30), "went");
    EXPECT_EQ(JournalOf(1), "real");
}

Routine StopItself(Probe& probe) {
    co_await NextFrame();
    // Stopping from inside does not cut the running code short: it goes on to its next wait and is
    // not resumed from there.
    probe.StopAllRoutines();
    Probe::Write("ran on");
    co_await NextFrame();
    Probe::Write("resumed");
}

TEST_F(Routines, EndByHandleFromInsideAndWithTheirObject) {
    RoutineHandle handle = ProbeOf("a").Start(Say("stopped", 0));
    handle.Stop();
    EXPECT_FALSE(handle.running());
    ProbeOf("a").Start(StopItself(ProbeOf("a")));
    EXPECT_EQ(JournalOf(3), "stopped< ran on");

    ProbeOf("a").Start(Say("hidden", 0.1F));
    // Switching the object off ends its routines for good, so switching it on again does not bring
    // "hidden" back. A start in between is refused before the first line runs, which is why
    // "refused<" is missing.
    Named("a").SetActive(false);
    ProbeOf("a").Start(Say("refused", 0));
    Named("a").SetActive(true);
    ProbeOf("b").Start(Say("destroyed", 0.1F));
    Named("b").Destroy();
    EXPECT_EQ(JournalOf(30), "hidden< destroyed<");
}

Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

Routine CallThrow() {
    co_await Throw();
    Probe::Write("went on");
}

TEST_F(Routines, AnExceptionEndsTheRoutineAndItsCallerButNoOther) {
    ProbeOf("a").Start(CallThrow());
    ProbeOf("a").Start(Say("other", 0));
    // The exception passes through CallThrow, so "went on" is not written, and surfaces from
    // Frames. The other routine still finishes in that same frame.
    EXPECT_THROW(session().Frames(1), playtest::Failure);
    EXPECT_EQ(Journal(), "other< other>");
}

}  // namespace
}  // namespace engine
