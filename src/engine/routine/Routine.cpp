/*
 * Runs coroutines on the frame clock. Starting one registers a shared state and runs the coroutine
 * at once up to its first wait. A wait only writes its deadlines and condition into that state,
 * and the pass made by Run resumes what has come due. Nested routines form a stack in the state,
 * with the innermost on top. A null owner marks a stopped state until the pass drops it.
 */
#include "engine/routine/Routine.h"

#include <optional>
#include <vector>

#include "engine/routine/Routines.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

struct RoutineState {
    Component* owner = nullptr;  ///< Null once stopped.
    std::optional<Routine> outermost;
    std::vector<Routine::Coroutine> calls;
    bool executing = false;

    long waitFrame = 0;
    double due = 0;
    double realDue = 0;
    std::function<bool()> condition;
};

namespace {

/// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr double tolerance = 1e-5;

std::vector<std::shared_ptr<RoutineState>> started;

}  // namespace

bool RoutineHandle::running() const {
    const auto state = state_.lock();
    return state && state->owner;
}

void RoutineHandle::Stop() {
    if (const auto state = state_.lock()) Routines::Stop(*state);
}

Routine::~Routine() {
    if (coroutine_) coroutine_.destroy();
}

// Returning void hands control back to Resume, which finds a new top on the stack and runs it in
// the same frame.
void Routine::await_suspend(Coroutine caller) {
    coroutine_.promise().state = caller.promise().state;
    caller.promise().state->calls.push_back(coroutine_);
}

// Rethrows inside the awaiting coroutine, which can catch it there. For the outermost one, Resume
// makes this call under Guard.
void Routine::await_resume() const {
    if (coroutine_.promise().error) std::rethrow_exception(coroutine_.promise().error);
}

Wait::Wait(float seconds, float realSeconds, std::function<bool()> condition)
    : seconds_(seconds), realSeconds_(realSeconds), condition_(std::move(condition)) {}

void Wait::await_suspend(Routine::Coroutine waiter) {
    RoutineState& state = *waiter.promise().state;
    // Holds the routine until a later frame, even for a wait of zero seconds.
    state.waitFrame = Time::frame();
    // At time 2, Seconds(0.5) is due at 2.49999.
    state.due = Time::now() + seconds_ - tolerance;
    state.realDue = Time::realNow() + realSeconds_ - tolerance;
    // An empty condition also clears the one left by the previous wait.
    state.condition = std::move(condition_);
}

Wait NextFrame() { return {0, 0}; }
Wait Seconds(float seconds) { return {seconds, 0}; }
Wait RealSeconds(float seconds) { return {0, seconds}; }
Wait Until(std::function<bool()> condition) { return {0, 0, std::move(condition)}; }

Wait Finished(const RoutineHandle& routine) {
    return Until([routine] { return !routine.running(); });
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    if (!owner.object().active() || owner.destroyed_) return {};
    const auto state = std::make_shared<RoutineState>();
    state->owner = &owner;
    state->calls.push_back(routine.coroutine_);
    routine.coroutine_.promise().state = state.get();
    state->outermost.emplace(std::move(routine));
    ++owner.routineCount_;
    // Registered before its first run, so that StopAll can find it from inside the routine.
    started.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void Routines::Resume(RoutineState& state) {
    // Fetched now, because the routine may stop itself and so clear the owner.
    const Object& object = state.owner->object();
    state.executing = true;
    while (!state.calls.empty()) {
        const auto innermost = state.calls.back();
        innermost.resume();
        if (innermost.done()) {
            state.calls.pop_back();
        } else if (state.calls.back() == innermost) {
            // The top is unchanged, so the coroutine reached a wait. A different top is a nested
            // routine, to be run now.
            break;
        }
    }
    state.executing = false;
    if (state.calls.empty()) Lifecycle::Guard(object, [&] { state.outermost->await_resume(); });
    if (state.calls.empty() || !state.owner) Stop(state);
}

void Routines::Stop(RoutineState& state) {
    if (state.owner) --std::exchange(state.owner, nullptr)->routineCount_;
    // A coroutine must not be destroyed while it executes; Resume calls Stop again once it has
    // suspended.
    if (state.executing) return;
    state.condition = nullptr;
    state.outermost.reset();
}

void Routines::StopAll(Component& owner) {
    for (size_t i = 0; owner.routineCount_ > 0 && i < started.size(); ++i) {
        if (started[i]->owner == &owner) Stop(*started[i]);
    }
}

void Routines::Run() {
    const long frame = Time::frame();
    const double now = Time::now();
    const double realNow = Time::realNow();
    // Routines started during the pass are visited too, but their waitFrame holds them back.
    for (size_t i = 0; i < started.size(); ++i) {
        RoutineState& state = *started[i];
        if (!state.owner || state.waitFrame == frame || state.due > now || state.realDue > realNow) continue;
        try {
            if (state.condition && !state.condition()) continue;
        } catch (const std::exception& error) {
            if (state.owner) Lifecycle::Report(state.owner->object(), error);
            Stop(state);
        }
        if (state.owner) Resume(state);
    }
    std::erase_if(started, [](const auto& state) { return !state->owner; });
}

void Routines::Reset() { started.clear(); }

}  // namespace engine
