#pragma once
#include <string>
#include <string_view>

namespace Varno::Localization::Scripts {

/// Capitals of UTF-8 text by US-English rules, letter for letter: Latin with its accents
/// (Vietnamese included), Cyrillic. Other characters, bytes that are not UTF-8, and markup tags
/// ("<b>", "<color=#ff8000>", which rich text reads in lower case) stay as they are; ß stays ß.
class TextCase {
public:
    TextCase() = delete;

    static std::string ToUpper(std::string_view text);
    /// The capital of one code point, or the code point itself.
    static char32_t ToUpper(char32_t c);
};

}  // namespace Varno::Localization::Scripts
