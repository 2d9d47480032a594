#include "engine/core/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine::MainThread {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock lock(mutex);
    return std::exchange(posted, {});
}

}  // namespace

void Post(std::function<void()> action) {
    const std::scoped_lock lock(mutex);
    posted.push_back(std::move(action));
}

void RunPosted() {
    for (const auto& action : TakePosted()) {
        try {
            action();
        } catch (const std::exception& error) {
            Log::Write(LogType::Exception, error.what(), "main-thread queue");
        }
    }
}

void Clear() { TakePosted(); }

}  // namespace engine::MainThread
