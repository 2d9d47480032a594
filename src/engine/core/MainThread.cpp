/*
 * Holds actions in two queues: one behind the mutex for every thread, one for the main thread
 * alone. RunPosted moves each queue's actions into a local list before running them, so an action
 * can post more without a deadlock or a list that changes under the loop. What it adds through
 * Post waits for the next run.
 */
#include "engine/core/MainThread.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::MainThread {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> posted;

/// An action for later, and the real time at which it is due.
struct Timed {
    double due = 0;
    std::function<void()> action;
};

std::vector<Timed> later;  ///< Only the main thread reaches it.

std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock lock(mutex);
    return std::exchange(posted, {});
}

std::vector<std::function<void()>> TakeDue() {
    std::vector<std::function<void()>> due;
    // Due actions keep the order they were added in, not that of their due times.
    std::erase_if(later, [&](Timed& timed) {
        if (timed.due > Time::realNow()) return false;
        due.push_back(std::move(timed.action));
        return true;
    });
    return due;
}

void Run(const std::vector<std::function<void()>>& actions) {
    for (const auto& action : actions) {
        // Caught per action, so that one that throws does not stop those behind it.
        try {
            action();
        } catch (const std::exception& error) {
            Log::Write(LogType::Exception, error.what(), "main-thread queue");
        }
    }
}

}  // namespace

void Post(std::function<void()> action) {
    const std::scoped_lock lock(mutex);
    posted.push_back(std::move(action));
}

void PostAfter(double realSeconds, std::function<void()> action) {
    later.push_back({.due = Time::realNow() + realSeconds, .action = std::move(action)});
}

void RunPosted() {
    Run(TakePosted());
    Run(TakeDue());
}

void Clear() {
    TakePosted();
    later.clear();
}

}  // namespace engine::MainThread
