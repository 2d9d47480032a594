#include "platform/records/Document.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/records/Archive.h"

namespace platform {
namespace {

constexpr std::size_t maxBytes = 16 << 20;
constexpr std::size_t maxDepth = 32;
constexpr int maxMembers = 4096;  // An object keeps its order, so finding a member takes a walk over them all.

void CheckBounds(std::string_view text) {
    if (text.size() > maxBytes) throw RecordError("it is too large");
    std::vector<int> members{0};
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') inString = !inString;
        if (inString) {
            if (c == '\\') ++i;
        } else if (c == '{' || c == '[') {
            members.push_back(0);
            if (members.size() > maxDepth) throw RecordError("it is nested too deeply");
        } else if ((c == '}' || c == ']') && members.size() > 1) {
            members.pop_back();
        } else if (c == ':' && ++members.back() > maxMembers) {
            throw RecordError("an object has too many members");
        }
    }
}

}  // namespace

Json ParseJson(std::string_view text) {
    CheckBounds(text);
    // The parser's own message is left out, as it quotes the text, which may hold a token.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) throw RecordError("it is not JSON");
    return json;
}

std::string ToText(const Json& json, bool indented) {
    return json.dump(indented ? 1 : -1, ' ', false, Json::error_handler_t::replace);
}

Document::Document() : root_(std::make_unique<Json>()) {}
Document::Document(std::string_view text) : root_(std::make_unique<Json>(ParseJson(text))) {}
Document::~Document() = default;

Archive Document::Reader(Form form, Leniency* leniency) { return {*root_, form, true, leniency}; }
Archive Document::Writer(Form form) { return {*root_, form, false}; }
std::string Document::ToText(bool indented) const { return platform::ToText(*root_, indented); }

}  // namespace platform
