#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "engine/content/Schema.h"
#include "engine/core/Enum.h"
#include "platform/records/Document.h"
#include "platform/records/Record.h"

/// Stores members under their own names, in this order.
#define PLATFORM_FIELDS(archive, ...) PLATFORM_FIELDS_OF(archive, *this, __VA_ARGS__)
#define PLATFORM_FIELDS_OF(archive, record, ...)                                                                    \
    [](::platform::Archive& fields_, auto& record_) { ENGINE_EACH(PLATFORM_FIELD, fields_, __VA_ARGS__); }(archive, \
                                                                                                           record)
#define PLATFORM_FIELD(archive, name) archive.Field(#name, record_.name);

namespace platform {

template <class T>
concept StoredRecord = requires(T record, Archive& archive) {
    T::typeName;
    record.Describe(archive);
};

/// A base class whose derived records may stand in its place. Its `Converter` lists them in the tuple `Derived`, and
/// its `ReadJson` picks one where the stored form names none.
template <class T>
concept Converted = std::is_same_v<typename T::Converter::Declared, T>;

/// Maps between stored type names and classes. A name selects only the declared class or one on its converter's list.
template <StoredRecord Declared>
struct VersionDeserializationBinder {
    /// Offers the classes to `take`, each as a null pointer, until it returns true.
    template <class Take>
    static bool Offer(Take take) {
        if (take(static_cast<Declared*>(nullptr))) return true;
        if constexpr (Converted<Declared>) {
            return [&]<class... Derived>(std::tuple<Derived...>*) {
                return (take(static_cast<Derived*>(nullptr)) || ...);
            }(static_cast<typename Declared::Converter::Derived*>(nullptr));
        }
        return false;
    }
};

template <class T>
inline constexpr bool IsSharedPointer = false;
template <class T>
inline constexpr bool IsSharedPointer<std::shared_ptr<T>> = true;

/// Lets a reading go on past a member or a list entry of the wrong kind, which then keeps what it held: its default, or
/// nothing for an entry that would be a record. Each one left out is noted.
struct Leniency {
    /// Where each was and what was wrong, as in "tankoData.playerData.shells: expected a number".
    std::vector<std::string> leftOut;
    /// The members and entries that are being read.
    std::vector<std::string> place;

    void NoteLeftOut(std::string_view what);
};

/// A place in a JSON tree that a value is read from or written to. Reading throws RecordError at a value of the wrong
/// kind, unless it is lenient; a missing or null member keeps its default, unless it can be absent.
class Archive {
public:
    Archive(Json& node, Form form, bool reading, Leniency* leniency = nullptr)
        : node_(&node), form_(form), reading_(reading), leniency_(leniency) {}

    bool reading() const { return reading_; }
    Form form() const { return form_; }
    bool isNull() const;

    template <class T>
    void Field(std::string_view name, T& value) {
        Field(
            name, value, [](const T&) { return true; }, "");
    }

    /// The same, for a value that must also `hold`: one read that does not is of the wrong kind, and `what` says what
    /// was expected instead.
    template <class T, class Holds>
    void Field(std::string_view name, T& value, Holds holds, std::string_view what) {
        const auto transfer = [&](T& into) {
            Member(name).Transfer(into);
            if (reading_) Expect(holds(into), what);
        };
        if (leniency_) {
            Leniently(name, value, transfer);
            return;
        }
        try {
            transfer(value);
        } catch (const RecordError& error) {
            throw RecordError(std::string(name) + ": " + error.what());
        }
    }

    /// When reading, a missing member is null.
    Archive Member(std::string_view name);
    /// The keys and values of an object or a list.
    std::vector<std::pair<std::string, Archive>> Members();
    /// The entries of a list, which may be stored as an object with numeric keys.
    std::vector<Archive> Items();
    /// A string as it is, any other value as JSON, and null as no text.
    std::string Text() const;

    void Transfer(bool& value);
    void Transfer(int& value);
    void Transfer(std::int64_t& value);
    void Transfer(float& value);
    void Transfer(std::string& value);

    /// Written as its number; read from its number or its name.
    template <engine::NamedEnum E>
    void Transfer(E& value) {
        int number = engine::Index(value);
        TransferEnum(number, TableOf(value));
        value = static_cast<E>(number);
    }

    template <StoredRecord T>
    void Transfer(T& record) {
        if (BeginRecord(T::typeName)) record.Describe(*this);
    }

    template <class T>
    void Transfer(std::optional<T>& value) {
        if (reading_) value = isNull() ? std::nullopt : std::optional<T>(std::in_place);
        if (value) Transfer(*value);
    }

    template <class T>
    void Transfer(std::vector<T>& list) {
        if (!reading_) return WriteList(list);
        if (isNull()) return;
        auto items = Items();
        list.clear();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (StoredRecord<T> && items[i].isNull()) continue;
            T value{};
            if (!ReadItem(i, items[i], value) && (StoredRecord<T> || IsSharedPointer<T>)) continue;
            list.push_back(std::move(value));
        }
    }

    /// A stored list of another length is cut, or padded with zeros.
    template <class T, std::size_t size>
    void Transfer(std::array<T, size>& array) {
        if (!reading_) return WriteList(array);
        if (isNull()) return;
        auto items = Items();
        array = {};
        for (std::size_t i = 0; i < size && i < items.size(); ++i) ReadItem(i, items[i], array[i]);
    }

    template <StoredRecord T>
    void Transfer(std::shared_ptr<T>& record) {
        if (reading_) {
            record = isNull() ? nullptr : ReadDerived<T>();
        } else if (record) {
            WriteDerived(*record);
        }
    }

    /// Reads a new record of exactly that class.
    template <StoredRecord T>
    std::shared_ptr<T> Read() {
        auto record = std::make_shared<T>();
        Transfer(*record);
        return record;
    }

    /// The record's "$type", or no text.
    std::string StoredTypeName();

private:
    /// Reads into a copy, which takes the value's place once whole; false when it was left out.
    template <class T, class Read>
    bool Leniently(std::string_view place, T& value, Read read) {
        leniency_->place.emplace_back(place);
        bool isWhole = true;
        try {
            if constexpr (std::is_copy_assignable_v<T>) {
                T copy = value;
                read(copy);
                value = std::move(copy);
            } else {
                read(value);
            }
        } catch (const RecordError& error) {
            leniency_->NoteLeftOut(error.what());
            isWhole = false;
        }
        leniency_->place.pop_back();
        return isWhole;
    }

    template <class T>
    bool ReadItem(std::size_t index, Archive& item, T& value) {
        if (!leniency_) {
            item.Transfer(value);
            return true;
        }
        return Leniently("[" + std::to_string(index) + "]", value, [&](T& into) { item.Transfer(into); });
    }

    bool BeginRecord(std::string_view typeName);
    void BeginList();
    Archive Append();
    void TransferEnum(int& number, const engine::EnumTable& table);
    void Expect(bool holds, std::string_view what) const;
    Archive At(Json& node) const { return {node, form_, reading_, leniency_}; }

    template <class List>
    void WriteList(List& list) {
        BeginList();
        for (typename List::value_type item : list) Append().Transfer(item);
    }

    template <class T>
    std::shared_ptr<T> ReadDerived() {
        const std::string name = StoredTypeName();
        if constexpr (Converted<T>) {
            if (name.empty()) return T::Converter::ReadJson(*this);
        }
        std::shared_ptr<T> record;
        VersionDeserializationBinder<T>::Offer([&]<class Class>(Class*) {
            if (name.empty() || name == Class::typeName) record = Read<Class>();
            return record != nullptr;
        });
        Expect(record != nullptr, T::typeName);
        return record;
    }

    template <class T>
    void WriteDerived(T& record) {
        const bool written = VersionDeserializationBinder<T>::Offer([&]<class Class>(Class*) {
            if (typeid(record) != typeid(Class)) return false;
            Transfer(static_cast<Class&>(record));
            return true;
        });
        if (!written) Transfer(record);
    }

    Json* node_;
    Form form_;
    bool reading_;
    Leniency* leniency_;
};

template <StoredRecord T>
std::string Serialize(const T& record, Form form) {
    Document document;
    // One description serves both directions, so it cannot be const; writing changes nothing.
    document.Writer(form).Transfer(const_cast<T&>(record));
    return document.ToText(form == Form::Typed);
}

/// Throws RecordError. With `leniency`, only where the text is no JSON or holds no record.
template <StoredRecord T>
std::shared_ptr<T> Deserialize(std::string_view text, Form form, Leniency* leniency = nullptr) {
    Document document(text);
    Archive archive = document.Reader(form, leniency);
    if (archive.isNull() || (form == Form::Typed && archive.StoredTypeName().empty())) {
        throw RecordError("expected " + std::string(T::typeName));
    }
    return archive.Read<T>();
}

}  // namespace platform
