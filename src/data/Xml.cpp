/*
 * Turns XML text into elements and values that each carry a path to where they stand, so that a
 * failed read can name the spot. Text flows from `LoadText` through `Parse` into an `XmlElement`,
 * and from there by position to its children and values. Elements share ownership of the parsed
 * document, because the raw node pointer in each is valid only while that document lives. Values
 * stay text until a caller asks for a type, and a text that does not fit ends in
 * `engine::ContentError`.
 */
#include "data/Xml.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "engine/content/Resources.h"
#include "engine/core/Strings.h"

namespace {

// In pugixml an element's own value is empty and its text sits in child nodes, so the recursion
// gathers the pieces in document order: `a<b>c</b>d` gives "acd".
std::string InnerText(pugi::xml_node node) {
    std::string text = node.value();
    for (const pugi::xml_node child : node) text += InnerText(child);
    return text;
}

}  // namespace

int XmlValue::Int() const {
    const auto number = engine::ParseInt(engine::Trim(text_));
    if (!number) Fail("a whole number");
    return *number;
}

int XmlValue::Int(int min, int max) const {
    const int number = Int();
    if (number < min || number > max) Fail("a number from " + std::to_string(min) + " to " + std::to_string(max));
    return number;
}

float XmlValue::Float() const {
    const auto number = engine::ParseFloat(engine::Trim(text_));
    // Parsing alone is not enough: an infinity or a NaN is refused too.
    if (!number || !std::isfinite(*number)) Fail("a number");
    return *number;
}

bool XmlValue::Flag() const {
    std::string word(engine::Trim(text_));
    // The parameter is an unsigned char because `std::tolower` is undefined for negative values,
    // which a plain char may hold for non-ASCII bytes.
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
    if (word != "true" && word != "false") Fail("True or False");
    return word == "true";
}

int XmlValue::KindIn(const engine::EnumTable& table) const {
    // The name is tried first, then the number. A number counts only if the table has a name for
    // it, so the cast in `Kind` yields a named value. The message takes the table's first entry as
    // its example, so the table must not be empty.
    auto value = table.ValueOf(engine::Trim(text_));
    if (!value) value = engine::ParseInt(engine::Trim(text_));
    if (!value || table.NameOf(*value).empty()) Fail("a kind such as " + std::string(table.entries().front().name));
    return *value;
}

void XmlValue::Fail(const std::string& expected) const {
    throw engine::ContentError(where_ + ": expected " + expected + ", not \"" + text_ + "\"");
}

XmlElement XmlElement::Load(const std::string& resource, const char* name) {
    return Parse(LoadText(resource), resource, name);
}

std::string XmlElement::LoadText(const std::string& resource) {
    auto text = engine::Resources::Xml(resource);
    if (!text) throw engine::ContentError(resource + ".xml: there is no such file");
    return std::move(*text);
}

XmlElement XmlElement::Parse(std::string_view xml, const std::string& source, const char* name) {
    // The elements outlive this call, so the document is on the heap and shared with them.
    // `load_buffer` copies the text, so `xml` may go once this returns.
    const auto document = std::make_shared<pugi::xml_document>();
    const auto parsed = document->load_buffer(xml.data(), xml.size());
    if (!parsed) throw engine::ContentError(source + ".xml: " + parsed.description());
    // The search covers the whole tree, so the element need not be the root.
    const auto root = document->find_node([&](pugi::xml_node node) { return std::string_view(name) == node.name(); });
    if (!root) throw engine::ContentError(source + ".xml: there is no element <" + name + ">");
    return {document, root.internal_object(), source + ".xml: " + name};
}

std::vector<XmlElement> XmlElement::Children() const {
    std::vector<XmlElement> children;
    for (const pugi::xml_node child : pugi::xml_node(node_)) {
        if (child.type() != pugi::node_element) continue;
        // The index counts elements of all names, from 0, and skips other nodes. If `<a/>` is
        // followed by `<b/>`, the paths end in "/a[0]" and "/b[1]", which match the indexes that
        // `operator[]` takes.
        const std::string where = where_ + "/" + child.name() + "[" + std::to_string(children.size()) + "]";
        children.push_back({document_, child.internal_object(), where});
    }
    return children;
}

XmlElement XmlElement::operator[](int index) const {
    const auto children = Children();
    if (index < 0 || index >= std::ssize(children)) Fail("child " + std::to_string(index) + " is missing");
    // The copy returned holds its own share of the document, so it stays valid when the list goes.
    return children[index];
}

int XmlElement::attributeCount() const {
    return static_cast<int>(std::ranges::distance(pugi::xml_node(node_).attributes()));
}

bool XmlElement::HasAttribute(const char* name) const { return !pugi::xml_node(node_).attribute(name).empty(); }

XmlValue XmlElement::Attribute(int index) const {
    // The check must come first, as stepping an iterator past the end is undefined.
    if (index < 0 || index >= attributeCount()) Fail("attribute " + std::to_string(index) + " is missing");
    const auto attribute = std::next(pugi::xml_node(node_).attributes_begin(), index);
    return {attribute->value(), where_ + " " + attribute->name()};
}

XmlValue XmlElement::Content() const { return {std::string(engine::Trim(InnerText(pugi::xml_node(node_)))), where_}; }

void XmlElement::Fail(const std::string& problem) const { throw engine::ContentError(where_ + ": " + problem); }
