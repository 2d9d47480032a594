#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"

/// A failed cloud save that no screen was waiting for any more: its wait had run out, or its scene was left. It stays
/// due until a dialog shows it, or a later save of the same record reaches the cloud. It also knows whether the cloud
/// has yet to answer a save of the record, which screens that went on without the answer show.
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

    // A save of the record went to the cloud; the cloud answered one.
    void Sent() {
        if (unanswered_++ == 0) sentAt_ = engine::Time::realNow();
    }
    void Answered() {
        if (unanswered_ > 0) --unanswered_;
    }

    /// The cloud has had a save of the record for that many real seconds, and has not answered since.
    bool IsUnansweredFor(double seconds) const {
        return unanswered_ > 0 && engine::Time::realNow() - sentAt_ >= seconds;
    }

private:
    bool due_ = false;
    engine::Event<> raised_;
    int unanswered_ = 0;
    double sentAt_ = 0;  ///< Real seconds, when the first of the unanswered saves went.
};
