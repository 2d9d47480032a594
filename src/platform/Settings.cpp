/*
 * Keeps the settings as one JSON object in memory and writes the whole of it to a file after a
 * change. Getters go through Find, setters through Set, which skips equal values and counts real
 * changes. The counter and the unwritten flag tell Flush whether the file still lags behind,
 * because a write reports its result by callback.
 */
#include "platform/Settings.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/files/Files.h"
#include "platform/records/Document.h"
#include "platform/records/Record.h"

namespace platform::Settings {
namespace {

constexpr const char* file = "/settings.json";

Json values = Json::object();
/// Whether the file lacks a change.
bool unwritten = false;
/// Counts the changes, so that a write that lands knows whether a later one is still unwritten.
int changes = 0;

const Json& Find(std::string_view key) {
    // A shared null stands for a missing key, so callers can test the kind without a separate
    // lookup. A stored null therefore reads as absent too.
    static const Json absent;
    const auto found = values.find(std::string(key));
    return found == values.end() ? absent : *found;
}

/// The changes count as unwritten until the file is known to hold them, so that a flush writes them again.
void Save() {
    unwritten = true;
    Files::WriteLater(file, ToText(values, true), [made = changes](bool written) {
        // If change 5 is being written when change 6 is held back, 5 no longer equals the count,
        // so success leaves the flag set for 6. A failure sets it in any case.
        if (!written || made == changes) unwritten = !written;
    });
}

enum class Write { Now, Held };

void Set(std::string_view key, Json value, Write write = Write::Now) {
    // JSON numbers compare by value, so 1 equals 1.0. The second test lets a float replace an
    // equal integer.
    if (Find(key) == value && Find(key).is_number_float() == value.is_number_float()) return;
    values[std::string(key)] = std::move(value);
    ++changes;
    unwritten = true;
    if (write == Write::Now) Save();
}

}  // namespace

bool HasKey(std::string_view key) { return !Find(key).is_null(); }

void DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) == 0) return;
    ++changes;
    Save();
}

int GetInt(std::string_view key, int absent) {
    const Json& value = Find(key);
    // Unsigned values also count as integers, so they are tested first, before a large one could
    // wrap in a signed read. 3,000,000,000 does not fit an int and gives the fallback.
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>()) ? value.get<int>() : absent;
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>()) ? value.get<int>() : absent;
}

float GetFloat(std::string_view key, float absent) {
    constexpr double largest = std::numeric_limits<float>::max();
    const Json& value = Find(key);
    // The range is checked as a double, since 1e39 would not fit a float.
    return value.is_number() && std::abs(value.get<double>()) <= largest ? value.get<float>() : absent;
}

std::string GetString(std::string_view key, std::string_view absent) {
    return Find(key).is_string() ? Find(key).get<std::string>() : std::string(absent);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, value); }
void HoldFloat(std::string_view key, float value) { Set(key, value, Write::Held); }

void Flush() {
    if (unwritten) Save();
}

void Load() {
    values = Json::object();
    unwritten = false;
    Files::ReadOrSetAside(file, [](const std::string& text) {
        Json read = ParseJson(text);
        // Throwing before the move leaves the settings empty when the file holds, say, an array.
        if (!read.is_object()) throw RecordError("expected an object");
        values = std::move(read);
    });
}

}  // namespace platform::Settings
