#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace platform {

class Archive;
struct Leniency;

using Json = nlohmann::ordered_json;

/// Parses text from outside, within bounds on size and nesting. Throws RecordError.
Json ParseJson(std::string_view text);
std::string ToText(const Json& json, bool indented = false);

enum class Form {
    Typed,  ///< As in files: every record names its class in "$type".
    Plain,  ///< As in the cloud: only the fields.
};

/// Owns a JSON tree that records are read from or written to.
class Document {
public:
    Document();
    /// Throws RecordError.
    explicit Document(std::string_view text);
    ~Document();

    Archive Reader(Form form, Leniency* leniency = nullptr);
    Archive Writer(Form form);
    std::string ToText(bool indented) const;

private:
    std::unique_ptr<Json> root_;
};

}  // namespace platform
