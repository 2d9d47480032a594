/*
 * Keeps log messages in three lists matched by index, writes them to a file as they arrive, and
 * can replay them into the app's log. A captured message goes from AddNewDebugLog through AddLine
 * to a save of the whole log.
 */
#include "data/testing/DebugLog.h"

#include "engine/core/Log.h"
#include "platform/records/RecordFile.h"

namespace {

/// A failed write is logged, and that message must not be written in its turn.
thread_local bool isWritingLog = false;

}  // namespace

void DebugLog::AddLine(std::string logString, std::string stackTrace, int logType) {
    debugLogStrings.push_back(std::move(logString));
    debugStackTraces.push_back(std::move(stackTrace));
    debugLogTypes.push_back(logType);
}

void DebugLog::ShowDebugLog() const {
    using engine::LogType;
    const DebugLog log = *this;  // The replayed messages may be captured into this very log.
    for (std::size_t i = 0; i < log.debugLogStrings.size(); ++i) {
        const auto type = static_cast<LogType>(log.debugLogTypes[i]);
        if (type == LogType::Assert) continue;
        // Any type besides Warning and Log is replayed as Error; asserts have been skipped above.
        const bool isError = type != LogType::Warning && type != LogType::Log;
        engine::Log::Write(isError ? LogType::Error : type, log.debugLogStrings[i] + "\n" + log.debugStackTraces[i]);
    }
}

void DebugLog::Describe(platform::Archive& archive) {
    PLATFORM_FIELDS(archive, debugLogStrings, debugStackTraces, debugLogTypes);
    // The message list sets the length, so ShowDebugLog can index all three alike. With 3 messages
    // and 2 traces read, the third trace becomes empty.
    debugStackTraces.resize(debugLogStrings.size());
    debugLogTypes.resize(debugLogStrings.size());
}

template <class Log>
void LogCapture<Log>::AddNewDebugLog(const std::string& logString, const std::string& stackTrace, int logType) {
    if (isWritingLog) return;
    debugLog.AddLine(logString, stackTrace, logType);
    SaveTestingDebugLog();
}

template <class Log>
void LogCapture<Log>::SaveTestingDebugLog() {
    isWritingLog = true;
    platform::SaveRecord(debugLogPath, debugLog);
    isWritingLog = false;
}

// The member templates are defined in this source file, so a new kind of store needs its own line
// here to link.
template class LogCapture<Tanko::Testing::TestingDebugLog>;
template class LogCapture<Gulpa::Testing::TestingDebugLog>;
