#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;

/// Names a started routine; an empty or finished one is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool running() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineState> state_;
};

/// Timed behaviour as a coroutine. `Component::Start` runs one; `co_await` runs one inside another.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Coroutine caller);
    void await_resume() const;

private:
    friend class Routines;
    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

/// What a routine can wait for. Every wait takes at least one frame.
class [[nodiscard]] Wait {
public:
    Wait(float seconds, float realSeconds, std::function<bool()> condition = {});

    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine waiter);
    void await_resume() const {}

private:
    float seconds_;
    float realSeconds_;
    std::function<bool()> condition_;
};

Wait NextFrame();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Capture only `this`, references, numbers and `Ref`s: GCC 12 mishandles other captures inside a `co_await`.
Wait Until(std::function<bool()> condition);
Wait Finished(const RoutineHandle& routine);

}  // namespace engine
