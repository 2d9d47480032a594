#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Keeps a handler subscribed to an event for as long as it lives.
using Subscription = std::shared_ptr<void>;

/// A list of handlers that are called in the order they subscribed. Handlers may come and go while it is raised.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        std::erase_if(handlers_, [](const auto& entry) { return entry.expired(); });
        auto subscription = std::make_shared<Handler>(std::move(handler));
        handlers_.push_back(subscription);
        return subscription;
    }

    void operator()(Args... args) const {
        for (const auto& entry : std::vector(handlers_)) {
            if (const auto handler = entry.lock()) (*handler)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Handler>> handlers_;
};

}  // namespace engine
