#include "_Varno/Localization/Scripts/TextCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "_Varno/Localization/Scripts/LanguageCode.h"
#include "platform/io/Utf8.h"

namespace Varno::Localization::Scripts {

std::string TextCase::ToUpper(std::string_view text, platform::SystemLanguage language) {
    // The translation service's code names the language ("el", "tr", "zh-CN"); "auto" is none.
    const std::string code = LanguageCode::GetLanguageCode(language);
    const icu::Locale locale(code == "auto" ? "" : code.substr(0, code.find('-')).c_str());
    std::string out;
    out.reserve(text.size());
    // Text runs are mapped whole (a capital may depend on the letters around it); tags and bytes
    // that are not UTF-8 are copied between them.
    size_t run = 0;
    auto flush = [&](size_t end) {
        if (end > run)
            icu::UnicodeString::fromUTF8(icu::StringPiece(text.data() + run, static_cast<int32_t>(end - run)))
                .toUpper(locale)
                .toUTF8String(out);
    };
    bool inTag = false;
    for (size_t i = 0; i < text.size();) {
        char32_t c = 0;
        size_t length = 1;
        const bool valid = platform::Utf8::Decode(text, i, c, length);
        // A tag runs from "<" to the next ">"; a "<" that is never closed is text.
        if (valid && !inTag && c == U'<' && text.find('>', i) != std::string_view::npos) inTag = true;
        if (!valid || inTag) {
            flush(i);
            out.append(text.substr(i, length));
            run = i + length;
            if (valid && c == U'>') inTag = false;
        }
        i += length;
    }
    flush(text.size());
    return out;
}

}  // namespace Varno::Localization::Scripts
