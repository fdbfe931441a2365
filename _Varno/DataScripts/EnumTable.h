#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Varno::DataScripts {

/// One authored name of an enumeration value.
template <class E>
struct EnumEntry {
    std::string_view name;
    E value;
};

/// The name of a value, or its number when the table lacks it.
template <class E, std::size_t N>
std::string EnumName(const std::array<EnumEntry<E>, N>& table, E value) {
    for (const auto& e : table)
        if (e.value == value) return std::string(e.name);
    return std::to_string(static_cast<long long>(value));
}

template <class E, std::size_t N>
std::optional<E> EnumParse(const std::array<EnumEntry<E>, N>& table, std::string_view name) {
    for (const auto& e : table)
        if (e.name == name) return e.value;
    return std::nullopt;
}

/// "A, B, C" for error messages.
template <class E, std::size_t N>
std::string EnumNameList(const std::array<EnumEntry<E>, N>& table) {
    std::string out;
    for (const auto& e : table) {
        if (!out.empty()) out += ", ";
        out += e.name;
    }
    return out;
}

}  // namespace Varno::DataScripts
