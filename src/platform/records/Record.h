#pragma once

#include <stdexcept>
#include <string_view>

// A record is a struct with a `typeName` and a `void Describe(platform::Archive&)` that lists its fields once, for
// reading and writing, files and cloud alike. Its header needs only this file.
namespace platform {

class Archive;

/// Stored data that does not fit its record.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
