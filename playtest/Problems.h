#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace playtest {

/// Collects what goes wrong in a command that carries on regardless.
class Problems {
public:
    void Add(std::string problem) { list_.push_back(std::move(problem)); }

    /// What the check throws becomes a problem of `subject`.
    void Check(const std::string& subject, const std::function<void()>& check) {
        try {
            check();
        } catch (const std::exception& error) {
            const std::string message = error.what();
            Add(message.starts_with(subject) ? message : subject + ": " + message);
        }
    }

    const std::vector<std::string>& list() const { return list_; }

private:
    std::vector<std::string> list_;
};

}  // namespace playtest
