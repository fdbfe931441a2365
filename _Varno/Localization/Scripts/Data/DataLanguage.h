#pragma once
#include <optional>
#include <string>
#include <vector>

#include "_Varno/Localization/Scripts/Data/LanguageData.h"

namespace Varno::Localization::Scripts::Data {

/// The texts of one key (`ID`, the name of a LanguageID member), one entry per language.
class DataLanguage {
public:
    std::string ID;
    /// In authored order; a new key starts with an empty English text, default and fixed.
    std::vector<LanguageData> Languages{LanguageData(platform::SystemLanguage::English, "", true, true)};

    /// The text of the first entry of `systemLanguage` (even when it is empty), else that of the
    /// default entry; none when there is neither.
    std::optional<std::string> GetTextLanguage(platform::SystemLanguage systemLanguage) const;
    /// The first entry marked default; none, with the warning "Set Default Language", when no entry is.
    const LanguageData* GetLanguageDefault() const;
    LanguageData* GetLanguageDefault();

    bool operator==(const DataLanguage&) const = default;
};

}  // namespace Varno::Localization::Scripts::Data
