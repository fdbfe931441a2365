#pragma once
#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "_Varno/DataScripts/EnumTable.h"
#include "_Varno/Utilities/LoadCsv/FieldParse.h"

namespace Varno::Utilities::LoadCsv {

/// The public fields and properties of a record type by name, each with its parse from one string:
/// what the row readers need to fill records, since C++ cannot list a type's members. A record
/// opts in with a static Fields():
///
///     struct Item {
///         int Count = 0;
///         Color Tint = Color::None;
///         static const RecordFields<Item>& Fields() {
///             static const auto fields =
///                 RecordFields<Item>("Item").Field("Count", &Item::Count).Enum("Tint", &Item::Tint,
///                 kColorNames);
///             return fields;
///         }
///     };
template <class T>
class RecordFields {
public:
    /// Parses `text` into the member; false with `error` set (and the member unchanged) on failure.
    using Setter = std::function<bool(T&, std::string_view text, std::string& error)>;
    using Getter = std::function<std::string(const T&)>;
    struct Member {
        std::string name;
        bool property = false;
        Setter set;
        Getter get;
    };

    explicit RecordFields(std::string typeName) : typeName_(std::move(typeName)) {}

    /// A public field of a type that FieldParse knows (whole numbers, floats, bool, string).
    template <class V>
    RecordFields& Field(std::string name, V T::*member) {
        members_.push_back({std::move(name), false,
                            [member](T& obj, std::string_view text, std::string& error) {
                                return FieldParse<V>::Parse(text, obj.*member, error);
                            },
                            [member](const T& obj) { return FieldParse<V>::Text(obj.*member); }});
        return *this;
    }

    /// A public enumeration field, read and written by its values' names.
    template <class E, std::size_t N>
    RecordFields& Enum(std::string name, E T::*member,
                       const std::array<DataScripts::EnumEntry<E>, N>& table) {
        members_.push_back(
            {std::move(name), false,
             [member, table](T& obj, std::string_view text, std::string& error) {
                 if (auto value = DataScripts::EnumParse(table, text)) {
                     obj.*member = *value;
                     return true;
                 }
                 error = "\"" + std::string(text) + "\" is none of " + DataScripts::EnumNameList(table);
                 return false;
             },
             [member, table](const T& obj) { return DataScripts::EnumName(table, obj.*member); }});
        return *this;
    }

    /// A public property: a getter and a setter of a FieldParse type.
    template <class V>
    RecordFields& Property(std::string name, std::function<V(const T&)> get, std::function<void(T&, V)> set) {
        members_.push_back({std::move(name), true,
                            [set](T& obj, std::string_view text, std::string& error) {
                                V value{};
                                if (!FieldParse<V>::Parse(text, value, error)) return false;
                                set(obj, std::move(value));
                                return true;
                            },
                            [get](const T& obj) { return FieldParse<V>::Text(get(obj)); }});
        return *this;
    }

    /// The field (or property) called `name`, or null.
    const Member* Find(std::string_view name, bool property) const {
        for (const auto& m : members_)
            if (m.property == property && m.name == name) return &m;
        return nullptr;
    }

    const std::string& typeName() const { return typeName_; }
    const std::vector<Member>& members() const { return members_; }

private:
    std::string typeName_;
    std::vector<Member> members_;
};

/// A record type that lists its fields for the row readers.
template <class T>
concept FieldRecord = std::default_initializable<T> && requires {
    { T::Fields() } -> std::same_as<const RecordFields<T>&>;
};

}  // namespace Varno::Utilities::LoadCsv
