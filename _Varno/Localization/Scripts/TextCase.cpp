#include "_Varno/Localization/Scripts/TextCase.h"

#include <cstdint>

#include "platform/io/Utf8.h"

namespace Varno::Localization::Scripts {
namespace {

/// Pairs of capital and small letter side by side: the small one at the odd (or even) place.
char32_t Paired(char32_t c, bool smallIsOdd) { return ((c & 1) != 0) == smallIsOdd ? c - 1 : c; }

}  // namespace

char32_t TextCase::ToUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c < 0xE0) return c;
    if (c <= 0xFE) return c == 0xF7 ? c : c - 0x20;  // à … þ, not ÷
    if (c == 0xFF) return 0x178;                     // ÿ
    if (c <= 0x12F) return Paired(c, true);          // Ā ā … Į į, Đ đ
    if (c == 0x131) return U'I';                     // dotless ı
    if (c >= 0x132 && c <= 0x137) return Paired(c, true);
    if (c >= 0x139 && c <= 0x148) return Paired(c, false);
    if (c >= 0x14A && c <= 0x177) return Paired(c, true);  // … Œ œ …
    if (c >= 0x179 && c <= 0x17E) return Paired(c, false);
    if (c == 0x17F) return U'S';                    // long s
    if (c == 0x1A1 || c == 0x1B0) return c - 1;     // ơ ư
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;  // а … я
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;  // ѐ … џ (ё, і, ї, ў, …)
    if (c >= 0x460 && c <= 0x481) return Paired(c, true);
    if (c >= 0x48A && c <= 0x4BF) return Paired(c, true);
    if (c >= 0x4D0 && c <= 0x52F) return Paired(c, true);
    if (c >= 0x1E00 && c <= 0x1E95) return Paired(c, true);
    if (c >= 0x1EA0 && c <= 0x1EFF) return Paired(c, true);  // ạ … ỹ (Vietnamese)
    return c;
}

std::string TextCase::ToUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inTag = false;
    for (size_t i = 0; i < text.size();) {
        char32_t c = 0;
        size_t length = 1;
        if (!platform::Utf8::Decode(text, i, c, length)) {
            out += text[i++];
            continue;
        }
        // A tag runs from "<" to the next ">"; a "<" that is never closed is text.
        if (!inTag && c == U'<' && text.find('>', i) != std::string_view::npos) inTag = true;
        if (inTag) {
            out.append(text.substr(i, length));
            if (c == U'>') inTag = false;
        } else {
            platform::Utf8::Append(out, ToUpper(c));
        }
        i += length;
    }
    return out;
}

}  // namespace Varno::Localization::Scripts
