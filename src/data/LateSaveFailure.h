#pragma once

#include "engine/core/Event.h"

/// A failed cloud save that no screen was waiting for any more: its wait had run out, or its scene was left. It stays
/// due until a dialog shows it, or a later save of the same record reaches the cloud.
class LateSaveFailure {
public:
    bool isDue() const { return due_; }

    void Raise() {
        due_ = true;
        raised_();
    }

    /// It was shown, or a later save made it moot.
    void Clear() { due_ = false; }

    /// Called when it is raised, for a dialog that is up to show it at once.
    [[nodiscard]] engine::Subscription Subscribe(std::function<void()> show) {
        return raised_.Subscribe(std::move(show));
    }

private:
    bool due_ = false;
    engine::Event<> raised_;
};
