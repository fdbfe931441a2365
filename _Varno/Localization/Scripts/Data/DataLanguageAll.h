#pragma once
#include <optional>
#include <string>
#include <vector>

#include "_Varno/Localization/Scripts/Data/DataLanguage.h"
#include "_Varno/Localization/Scripts/LanguageID.h"

namespace Varno::Localization::Scripts::Data {

/// The language table: the texts of every key. The game's table is GameData.Languages; its file
/// format is DataLanguageFile's.
class DataLanguageAll {
public:
    /// In authored order.
    std::vector<DataLanguage> dataLanguageAlls;

    /// The first key whose ID is the member's name (compared exactly), or none.
    const DataLanguage* GetDataLanguage(LanguageID languageID) const;
    DataLanguage* GetDataLanguage(LanguageID languageID);
    /// The key's text in a language through GetTextLanguage's fallback; none when the table has no
    /// such key or the key has no text to give.
    std::optional<std::string> GetText(LanguageID languageID, platform::SystemLanguage language) const;

    bool operator==(const DataLanguageAll&) const = default;
};

}  // namespace Varno::Localization::Scripts::Data
