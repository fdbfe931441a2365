#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Varno::Localization::Scripts::Data {

/// The text handling of one machine translation: the answer's slice that holds the translation,
/// and the HTML character references it may carry.
class TranslationText {
public:
    TranslationText() = delete;

    /// The answer opens with the four characters of its nested array ("[[[\""); the translation runs
    /// from there up to the first "\",\"". Characters, not bytes, are counted, and bytes that are no
    /// UTF-8 read as U+FFFD. None when the answer is shorter or has no such separator.
    static std::optional<std::string> SliceResponse(std::string_view body);
    /// Named ("&amp;", "&eacute;", the HTML 4 set and "&apos;") and numeric ("&#39;", "&#x1F600;")
    /// character references become their characters (UTF-8); anything else stays as written.
    static std::string DecodeHtml(std::string_view text);
};

}  // namespace Varno::Localization::Scripts::Data
