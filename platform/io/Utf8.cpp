/*
 * Converts between UTF-8 bytes and code points, one at a time and without shared state. Decode
 * validates strictly and writes its outputs only on success, so a caller can step by `length`
 * after each true answer.
 */
#include "platform/io/Utf8.h"

namespace platform::Utf8 {

bool Decode(std::string_view s, size_t i, char32_t& c, size_t& length) {
    if (i >= s.size()) return false;
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        c = b;
        length = 1;
        return true;
    }
    size_t n = 0;
    char32_t value = 0;
    if ((b & 0xE0) == 0xC0) {
        n = 2;
        value = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        n = 3;
        value = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        n = 4;
        value = b & 0x07;
    } else {
        return false;
    }
    if (i + n > s.size()) return false;
    // Each continuation byte adds six bits: E2 82 AC starts at 0x2, becomes 0x82, then 0x20AC.
    for (size_t k = 1; k < n; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if ((next & 0xC0) != 0x80) return false;
        value = (value << 6) | (next & 0x3F);
    }
    // Smallest value allowed for each length, indexed by `n`. C0 80 decodes to 0, below 0x80, so
    // this overlong form is refused.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kLeast[n] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
    c = value;
    length = n;
    return true;
}

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // The reverse of the example in Decode: 0x20AC gives E2, 82, AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace platform::Utf8
