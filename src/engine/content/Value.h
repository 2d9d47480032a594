#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Content that is broken or missing; the message names the file and the place in it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A place in a JSON file. Asking it for what it does not hold throws a `ContentError` that says where.
class Value {
public:
    /// `document` keeps the tree that `node` lies in alive.
    Value(std::shared_ptr<const void> document, const void* node, std::string where);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsText() const;
    bool IsList() const;
    bool IsTable() const;

    bool Bool() const;
    int Int() const;
    float Float() const;
    const std::string& Text() const;
    std::vector<Value> Items() const;
    /// The items of a list; anything else as a list of one.
    std::vector<Value> OneOrMany() const;
    std::vector<std::pair<std::string, Value>> Members() const;

    Value operator[](std::string_view key) const;
    std::optional<Value> Find(std::string_view key) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    const std::string& where() const { return where_; }
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    void Expect(bool holds, std::string_view what) const;

    std::shared_ptr<const void> document_;
    const void* node_;
    std::string where_;
};

}  // namespace engine
