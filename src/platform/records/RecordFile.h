#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/files/Files.h"
#include "platform/records/Archive.h"

namespace platform {

/// The record in a file of the data folder. Null when there is no such file, or it is unreadable and was set aside.
template <StoredRecord T>
std::shared_ptr<T> LoadRecord(std::string_view file) {
    std::shared_ptr<T> record;
    Files::ReadOrSetAside(file, [&](const std::string& text) { record = Deserialize<T>(text, Form::Typed); });
    return record;
}

/// The same, but a value of the wrong kind costs only itself: it keeps its default, the log names it, and so does
/// `leftOut`. The file then stays where it is, as it still holds the rest, and its text is kept aside all the same.
/// Only a file that is no JSON or holds no such record is set aside.
template <StoredRecord T>
std::shared_ptr<T> LoadRecordLeniently(std::string_view file, std::vector<std::string>& leftOut) {
    std::shared_ptr<T> record;
    leftOut.clear();
    Files::ReadOrSetAside(file, [&](const std::string& text) {
        Leniency leniency;
        record = Deserialize<T>(text, Form::Typed, &leniency);
        leftOut = std::move(leniency.leftOut);
        if (leftOut.empty()) return;
        const std::string path = Files::Path(file);
        for (const std::string& value : leftOut) engine::Log::Warning("A value in " + path + " is left out: " + value);
        Files::KeepAside(file, text, path + " has values that could not be read");
    });
    return record;
}

template <StoredRecord T>
bool SaveRecord(std::string_view file, const T& record) {
    return Files::Write(file, Serialize(record, Form::Typed));
}

/// The record as it is now, written on the writer's thread; `done` hears whether it was.
template <StoredRecord T>
void SaveRecordLater(std::string_view file, const T& record, std::function<void(bool written)> done) {
    Files::WriteLater(file, Serialize(record, Form::Typed), std::move(done));
}

}  // namespace platform
