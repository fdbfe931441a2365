#include "_Varno/Localization/Scripts/LanguageCode.h"

#include <array>
#include <string_view>

namespace Varno::Localization::Scripts {
namespace {

// By language number, Afrikaans (0) to Hindi (42). Chinese and Chinese Simplified share a code;
// the service still calls Hebrew "iw" and takes Serbo-Croatian as Croatian.
constexpr std::array<std::string_view, 43> kCodes{
    "af",    "ar",    "eu", "be", "bg", "ca", "zh-CN", "cs", "da", "nl",  //
    "en",    "et",    "fo", "fi", "fr", "de", "el",    "iw", "hu", "is",  //
    "id",    "it",    "ja", "ko", "lv", "lt", "no",    "pl", "pt", "ro",  //
    "ru",    "hr",    "sk", "sl", "es", "sv", "th",    "tr", "uk", "vi",  //
    "zh-CN", "zh-TW", "hi",
};

}  // namespace

std::string LanguageCode::GetLanguageCode(platform::SystemLanguage language) {
    const auto n = static_cast<int>(language);
    if (n < 0 || n >= static_cast<int>(kCodes.size())) return "auto";
    return std::string(kCodes[static_cast<std::size_t>(n)]);
}

}  // namespace Varno::Localization::Scripts
