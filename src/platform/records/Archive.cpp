#include "platform/records/Archive.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"

namespace platform {
namespace {

constexpr const char* typeKey = "$type";
constexpr int maxSparseIndex = 4096;
constexpr float infinity = std::numeric_limits<float>::infinity();

/// Stands for whatever is missing; reading never changes it.
Json& Nothing() {
    static Json nothing;
    return nothing;
}

Json FloatToJson(float value) {
    if (std::isnan(value)) return 0;
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // By way of the shortest text, so that 0.1 is not stored as 0.10000000149011612.
    std::array<char, 32> text{};
    double tidy = 0;
    std::from_chars(text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr, tidy);
    return tidy;
}

}  // namespace

void Leniency::NoteLeftOut(std::string_view what) {
    std::string where;
    for (const std::string& step : place) {
        if (!where.empty() && !step.starts_with('[')) where += '.';
        where += step;
    }
    leftOut.push_back(where + ": " + std::string(what));
}

bool Archive::isNull() const { return node_->is_null(); }

Archive Archive::Member(std::string_view name) {
    if (!reading_) return At((*node_)[std::string(name)]);
    Expect(node_->is_object() || isNull(), "an object");
    const auto found = node_->find(std::string(name));
    return At(found == node_->end() ? Nothing() : *found);
}

std::vector<std::pair<std::string, Archive>> Archive::Members() {
    Expect(node_->is_structured() || isNull(), "a list");
    std::vector<std::pair<std::string, Archive>> members;
    for (auto& member : node_->items()) members.emplace_back(member.key(), At(member.value()));
    return members;
}

std::vector<Archive> Archive::Items() {
    std::vector<Archive> items;
    if (node_->is_array()) {
        for (Json& item : *node_) items.push_back(At(item));
        return items;
    }
    for (const auto& [key, item] : Members()) {
        const int index = engine::ParseInt(key).value_or(-1);
        Expect(index >= 0 && index <= maxSparseIndex, "a list");
        if (std::ssize(items) <= index) items.resize(index + 1, At(Nothing()));
        items[index] = item;
    }
    return items;
}

std::string Archive::Text() const {
    if (isNull()) return {};
    return node_->is_string() ? node_->get<std::string>() : ToText(*node_);
}

void Archive::Transfer(bool& value) {
    if (!reading_) {
        *node_ = value;
    } else if (!isNull()) {
        Expect(node_->is_boolean(), "true or false");
        value = node_->get<bool>();
    }
}

void Archive::Transfer(int& value) {
    std::int64_t wide = value;
    Transfer(wide);
    Expect(std::in_range<int>(wide), "a smaller number");
    value = static_cast<int>(wide);
}

void Archive::Transfer(std::int64_t& value) {
    constexpr double limit = 9e18;
    if (!reading_) {
        *node_ = value;
    } else if (!isNull()) {
        Expect(node_->is_number(), "a number");
        const double rounded = node_->get<double>();
        Expect(std::abs(rounded) < limit && rounded == std::trunc(rounded), "a whole number");
        value = node_->get<std::int64_t>();
    }
}

void Archive::Transfer(float& value) {
    constexpr double largest = std::numeric_limits<float>::max();
    if (!reading_) {
        *node_ = FloatToJson(value);
    } else if (node_->is_number()) {
        value = static_cast<float>(std::clamp(node_->get<double>(), -largest, largest));
    } else if (!isNull()) {
        Expect(*node_ == "Infinity" || *node_ == "-Infinity", "a number");
        value = *node_ == "Infinity" ? infinity : -infinity;
    }
}

void Archive::Transfer(std::string& value) {
    if (!reading_) {
        *node_ = value;
    } else if (!isNull()) {
        Expect(node_->is_string(), "a text");
        value = node_->get<std::string>();
    }
}

void Archive::TransferEnum(int& number, const engine::EnumTable& table) {
    if (!reading_ || !node_->is_string()) return Transfer(number);
    auto named = table.ValueOf(Text());
    if (!named) named = engine::ParseInt(Text());
    Expect(named.has_value(), "the name of a kind");
    number = *named;
}

std::string Archive::StoredTypeName() { return form_ == Form::Typed ? Member(typeKey).Text() : ""; }

bool Archive::BeginRecord(std::string_view typeName) {
    if (!reading_) {
        *node_ = Json::object();
        if (form_ == Form::Typed) (*node_)[typeKey] = typeName;
        return true;
    }
    if (isNull()) return false;
    Expect(node_->is_object(), typeName);
    const std::string stored = StoredTypeName();
    Expect(stored.empty() || stored == typeName, typeName);
    return true;
}

void Archive::BeginList() { *node_ = Json::array(); }

Archive Archive::Append() { return At(node_->emplace_back()); }

void Archive::Expect(bool holds, std::string_view what) const {
    if (!holds) throw RecordError("expected " + std::string(what));
}

}  // namespace platform
