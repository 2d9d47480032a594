#pragma once

#include <string>
#include <vector>

#include "platform/records/Record.h"

/// Captured log messages, in three parallel lists.
struct DebugLog {
    std::vector<std::string> debugLogStrings;
    std::vector<std::string> debugStackTraces;
    std::vector<int> debugLogTypes;  ///< engine::LogType values.

    void AddLine(std::string logString, std::string stackTrace, int logType);
    /// Writes the messages to the app's log again.
    void ShowDebugLog() const;

    void Describe(platform::Archive& archive);
};

namespace Tanko::Testing {
/// The log of Tanko's testing store, as its file holds it.
struct TestingDebugLog : DebugLog {
    static constexpr std::string_view typeName = "Tanko.Testing.TestingDebugLog";
};
}  // namespace Tanko::Testing

namespace Gulpa::Testing {
/// The log of Gulpa's testing store, as its file holds it.
struct TestingDebugLog : DebugLog {
    static constexpr std::string_view typeName = "Gulpa.Testing.TestingDebugLog";
};
}  // namespace Gulpa::Testing

/// The part of a testing store that keeps this run's log in a file. The app's log feeds it one message at a time,
/// whichever threads they come from.
template <class Log>
class LogCapture {
public:
    Log debugLog;
    const std::string debugLogPath;  ///< Within the data folder.

    explicit LogCapture(std::string path) : debugLogPath(std::move(path)) {}

    void AddNewDebugLog(const std::string& logString, const std::string& stackTrace, int logType);
    void SaveTestingDebugLog();
    void ShowDebugLog() const { debugLog.ShowDebugLog(); }
};
