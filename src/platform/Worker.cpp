/*
 * Passes jobs from any thread to one thread through a locked queue.
 */
#include "platform/Worker.h"

namespace platform {

Worker::Worker() : thread_([this] { Run(); }) {}

Worker::~Worker() {
    {
        const std::scoped_lock lock(mutex_);
        closing_ = true;
    }
    changed_.notify_one();
    thread_.join();
}

void Worker::Post(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    changed_.notify_one();
}

void Worker::Run() {
    while (true) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
        // Closing ends the loop only once the queue is empty, so the remaining jobs still run.
        if (jobs_.empty()) return;
        const auto job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked during the job, so that Post need not wait for it.
        lock.unlock();
        job();
    }
}

}  // namespace platform
