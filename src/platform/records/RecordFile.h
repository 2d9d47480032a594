#pragma once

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

template <StoredRecord T>
bool SaveRecord(std::string_view file, const T& record) {
    return Files::Write(file, Serialize(record, Form::Typed));
}

}  // namespace platform
