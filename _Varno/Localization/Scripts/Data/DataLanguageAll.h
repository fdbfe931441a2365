#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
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

    /// The header that declares LanguageID, under the project folder.
    static constexpr std::string_view kLanguageIdFile = "_Varno/Localization/Scripts/LanguageID.h";

    /// Authoring (train-puzzle-tools language-ids): rewrites the LanguageID header under
    /// `projectFolder` so that every ID of the table is a member: the names it declares, in their
    /// order, then the table's new IDs in table order, each once, without explicit values. An ID that
    /// is no C++ name is left out with an error. Answers how many names it added; with none it logs
    /// "No new IDs to add." and leaves the file untouched. -1 when the file cannot be written (logged;
    /// the old file stays whole).
    int LoadId(const std::filesystem::path& projectFolder = ".") const;
};

}  // namespace Varno::Localization::Scripts::Data
