#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/MainThread.h"
#include "platform/files/Files.h"

/// Hears a save's file for the screen that waits for it. `answer` gets the outcome once the disk has it; should that
/// not come within the writes' wait, `overdue` is called first, once, so that the screen says that the progress is not
/// saved and offers Retry, as a disk that hangs may never answer. The outcome still follows if it comes.
inline std::function<void(bool written)> AnswerInTime(std::function<void(bool written)> answer,
                                                      std::function<void()> overdue) {
    const auto answered = std::make_shared<bool>(false);
    constexpr double wait = std::chrono::duration<double>(platform::Files::writeWait).count();
    engine::MainThread::PostAfter(wait, [answered, overdue = std::move(overdue)] {
        if (!*answered) overdue();
    });
    return [answered, answer = std::move(answer)](bool written) {
        *answered = true;
        answer(written);
    };
}
