#pragma once
#include <string>

#include "platform/io/SystemLanguage.h"

namespace Varno::Localization::Scripts {

/// The machine-translation service's code of each language.
class LanguageCode {
public:
    LanguageCode() = delete;

    /// "en" for English, …; "auto" for Unknown and for any number that is no language.
    static std::string GetLanguageCode(platform::SystemLanguage language);
};

}  // namespace Varno::Localization::Scripts
