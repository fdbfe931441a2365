/*
 * Encodes text byte by byte, so a UTF-8 character of two bytes becomes two escapes. The encoders
 * differ in three characters: a blank is "+" in a form and "%20" in a path, "*" stays only in a
 * form, and "~" only in a path.
 */
#include "platform/services/Url.h"

namespace platform {
namespace {

bool IsAlnum(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

void AppendEscaped(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '%';
    // High half first: "&" is 0x26, giving "%26".
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

}  // namespace

std::string Url::FormEncode(std::string_view text) {
    std::string out;
    // Room for the worst case, where each byte becomes three characters.
    out.reserve(text.size() * 3);
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsAlnum(c) || c == '-' || c == '_' || c == '.' || c == '*')
            out += ch;
        else if (c == ' ')
            out += '+';
        else
            AppendEscaped(out, c);
    }
    return out;
}

std::string Url::PathEncode(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsAlnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            out += ch;
        else
            AppendEscaped(out, c);
    }
    return out;
}

}  // namespace platform
