#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"

namespace pugi {
struct xml_node_struct;
}

/// A text or an attribute of an XML resource. Reading it as what it is not throws an error that says where it stands.
class XmlValue {
public:
    XmlValue(std::string text, std::string where) : text_(std::move(text)), where_(std::move(where)) {}

    const std::string& Text() const { return text_; }
    int Int() const;
    /// A whole number from `min` to `max`.
    int Int(int min, int max) const;
    float Float() const;
    bool Flag() const;

    /// By the value's name or number.
    template <engine::NamedEnum E>
    E Kind() const {
        return static_cast<E>(KindIn(TableOf(E{})));
    }

private:
    int KindIn(const engine::EnumTable& table) const;
    [[noreturn]] void Fail(const std::string& expected) const;

    std::string text_;
    std::string where_;
};

/// An element of an XML resource, whose children and attributes are read by position. Asking for what is not there
/// throws engine::ContentError.
class XmlElement {
public:
    /// The first element of that name in the resource.
    static XmlElement Load(const std::string& resource, const char* name);
    static XmlElement Parse(std::string_view xml, const std::string& source, const char* name);
    static std::string LoadText(const std::string& resource);

    std::vector<XmlElement> Children() const;
    XmlElement operator[](int index) const;

    int attributeCount() const;
    bool HasAttribute(const char* name) const;
    XmlValue Attribute(int index) const;
    /// All the text within, trimmed.
    XmlValue Content() const;

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    XmlElement(std::shared_ptr<const void> document, pugi::xml_node_struct* node, std::string where)
        : document_(std::move(document)), node_(node), where_(std::move(where)) {}

    std::shared_ptr<const void> document_;
    pugi::xml_node_struct* node_;
    std::string where_;
};
