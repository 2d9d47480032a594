#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The app's log. Every function may be called from any thread.
namespace Log {

using Listener = std::function<void(const std::string& message, const std::string& origin, LogType type)>;

/// `origin` says where the message arose, such as the path of the object whose callback threw.
void Write(LogType type, std::string_view message, std::string_view origin = {});

inline void Info(std::string_view message) { Write(LogType::Log, message); }
inline void Warning(std::string_view message) { Write(LogType::Warning, message); }
inline void Error(std::string_view message) { Write(LogType::Error, message); }

/// The listener hears every message, on the thread that wrote it.
[[nodiscard]] Subscription Listen(Listener listener);

/// Keeps plain messages off the terminal; warnings and errors still show.
void SetQuiet(bool quiet);

}  // namespace Log
}  // namespace engine
