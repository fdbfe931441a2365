#pragma once
#include <string>
#include <utility>

#include "platform/io/SystemLanguage.h"

namespace Varno::Localization::Scripts::Data {

/// One language's text of one key.
struct LanguageData {
    LanguageData() = default;
    LanguageData(platform::SystemLanguage language, std::string textLanguage, bool isDefaultLanguage,
                 bool isFix)
        : Language(language),
          TextLanguage(std::move(textLanguage)),
          IsDefaultLanguage(isDefaultLanguage),
          IsFix(isFix) {}

    platform::SystemLanguage Language = platform::SystemLanguage::Afrikaans;
    std::string TextLanguage;
    /// The entry a language without one of its own falls back on, and the source of machine translation.
    bool IsDefaultLanguage = false;
    /// Fixed by hand: machine translation leaves it alone.
    bool IsFix = false;

    bool operator==(const LanguageData&) const = default;
};

}  // namespace Varno::Localization::Scripts::Data
