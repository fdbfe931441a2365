/*
 * Turns cell text into typed values and back, for the setters and getters that RecordFields
 * builds. Whole numbers and floats share ParseNumber and NumberText, while bool and string have
 * their own rules. Each Parse assigns its value only once the whole text is accepted.
 */
#pragma once
#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <system_error>

namespace Varno::Utilities::LoadCsv {

/// The parse from one string that a record field of type V offers, and its text back. Numbers
/// read and write with "." whatever the locale; blanks around numbers and booleans are allowed.
/// A failed parse leaves `value` as it was and says why in `error`.
template <class V>
struct FieldParse;

namespace detail {
inline std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
/// from_chars takes no "+".
inline std::string_view DropPlus(std::string_view text) {
    // "+5" becomes "5", but "+-5" keeps its plus so that from_chars refuses it instead of reading
    // -5. The size test guards text[1] and leaves a lone "+" to fail as well.
    return text.size() > 1 && text[0] == '+' && text[1] != '-' ? text.substr(1) : text;
}
template <class V>
bool ParseNumber(std::string_view text, V& value, std::string& error, const char* kind) {
    const std::string_view t = DropPlus(TrimBlanks(text));
    V parsed{};
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), parsed);
    // Well-formed digits that do not fit V, such as "300" for an 8-bit type, get their own
    // message.
    if (ec == std::errc::result_out_of_range) {
        error = "\"" + std::string(text) + "\" is out of range";
        return false;
    }
    // from_chars stops at the first character it cannot use, so the end must be checked too:
    // "12.5" read as a whole number stops at the point and is refused. Empty or blank text fails
    // here, and so does "-1" for an unsigned type.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) {
        error = "\"" + std::string(text) + "\" is not " + kind;
        return false;
    }
    value = parsed;
    return true;
}
// For floats to_chars writes the shortest text that reads back to the same value, so Text followed
// by Parse loses nothing for finite values.
template <class V>
std::string NumberText(V value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}
}  // namespace detail

// bool also satisfies std::integral; it is kept out because it reads words, not digits.
template <std::integral V>
requires(!std::same_as<V, bool>) struct FieldParse<V> {
    static bool Parse(std::string_view text, V& value, std::string& error) {
        return detail::ParseNumber(text, value, error, "a whole number");
    }
    static std::string Text(V value) { return detail::NumberText(value); }
};

template <std::floating_point V>
struct FieldParse<V> {
    static bool Parse(std::string_view text, V& value, std::string& error) {
        return detail::ParseNumber(text, value, error, "a number");
    }
    static std::string Text(V value) { return detail::NumberText(value); }
};

template <>
struct FieldParse<bool> {
    static bool Parse(std::string_view text, bool& value, std::string& error) {
        const std::string_view t = detail::TrimBlanks(text);
        auto is = [&](std::string_view word) {
            if (t.size() != word.size()) return false;
            // Setting bit 0x20 lowers an ASCII capital: 'T' (0x54) becomes 't' (0x74), so "TRUE"
            // matches. The words passed in must be lower case.
            for (size_t i = 0; i < t.size(); ++i)
                if ((t[i] | 0x20) != word[i]) return false;
            return true;
        };
        if (is("true") || is("false")) {
            value = is("true");
            return true;
        }
        error = "\"" + std::string(text) + "\" is not True or False";
        return false;
    }
    static std::string Text(bool value) { return value ? "True" : "False"; }
};

template <>
struct FieldParse<std::string> {
    // The text is taken as it stands, blanks included, and cannot fail.
    static bool Parse(std::string_view text, std::string& value, std::string&) {
        value = std::string(text);
        return true;
    }
    static std::string Text(const std::string& value) { return value; }
};

}  // namespace Varno::Utilities::LoadCsv
