#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

/// Collects what is logged while it lives.
struct LogWatch {
    std::vector<std::string> messages;
    std::vector<engine::LogType> types;
    engine::Subscription listener = engine::Log::Listen([this](const auto& message, const auto&, auto type) {
        messages.push_back(message);
        types.push_back(type);
    });

    long Count(std::string_view part) const {
        return std::ranges::count_if(messages, [&](const std::string& line) { return line.find(part) != line.npos; });
    }
};
