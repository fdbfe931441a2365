#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::Utf8 {

/// Decodes the UTF-8 sequence that starts at byte `i` of `s` into `c` and its byte count. False,
/// with nothing set, for a byte that starts no well-formed sequence (a stray continuation byte, a
/// cut-off sequence, an overlong form, a surrogate or a value past U+10FFFF).
bool Decode(std::string_view s, size_t i, char32_t& c, size_t& length);

/// Appends the UTF-8 form of the code point `c` (at most U+10FFFF).
void Append(std::string& out, char32_t c);

}  // namespace platform::Utf8
