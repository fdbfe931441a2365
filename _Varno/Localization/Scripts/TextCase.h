#pragma once
#include <string>
#include <string_view>

#include "platform/io/SystemLanguage.h"

namespace Varno::Localization::Scripts {

/// Capitals of UTF-8 text by the rules of its language (ICU's case mapping for the language):
/// Greek capitals drop their accents, a Turkish i becomes İ, ß becomes SS. Markup tags ("<b>",
/// "<color=#ff8000>", which rich text reads in lower case) and bytes that are not UTF-8 stay as
/// they are.
class TextCase {
public:
    TextCase() = delete;

    static std::string ToUpper(std::string_view text, platform::SystemLanguage language);
};

}  // namespace Varno::Localization::Scripts
