/*
 * Sends each message to stderr and then to the listeners, both under one lock, so that messages
 * from different threads reach them one at a time. Listeners run with the lock held, so one must
 * not wait for another thread that logs. Quietness changes the terminal's level alone; listeners
 * still hear plain messages.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace engine::Log {
namespace {

struct State {
    std::recursive_mutex mutex;  // A listener may write to the log itself.
    Event<const std::string&, const std::string&, LogType> written;
    spdlog::logger terminal{"app", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};

    State() { terminal.set_pattern("%^[%l]%$ %v"); }
};

State& state() {
    static auto& instance = *new State;  // Never destroyed: other statics log while they are torn down.
    return instance;
}

spdlog::level::level_enum LevelOf(LogType type) {
    // Assert and Exception have no level of their own and show as errors.
    if (type == LogType::Log) return spdlog::level::info;
    return type == LogType::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Write(LogType type, std::string_view message, std::string_view origin) {
    const std::scoped_lock lock(state().mutex);
    state().terminal.log(LevelOf(type), "{}{}{}", origin, origin.empty() ? "" : ": ", message);
    state().written(std::string(message), std::string(origin), type);
}

Subscription Listen(Listener listener) {
    const std::scoped_lock lock(state().mutex);
    return state().written.Subscribe(std::move(listener));
}

void SetQuiet(bool quiet) { state().terminal.set_level(quiet ? spdlog::level::warn : spdlog::level::info); }

}  // namespace engine::Log
