#pragma once
#include <optional>
#include <string>
#include <string_view>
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

    /// Authoring (train-puzzle-tools translate): keeps the English entries and the default one, drops
    /// the other languages, gives every language of GameConfig.SystemLanguages an entry and fills each
    /// entry that is neither default nor fixed with the machine translation of the default text (the
    /// TranslateOrigin of Utilities::ToolSettings::Current()). A failed request leaves that entry as it
    /// is. Blocks for one request per such entry.
    void UpdateLanguage();

private:
    void AddAllLanguage();
    void TranslationAll();
    void TranslationLanguages(platform::SystemLanguage languageOutput);
    /// The first entry of `languageInput`, or null.
    LanguageData* GetLanguage(platform::SystemLanguage languageInput);
    /// One request; true with `wordOutput` set to the raw translation, false on any failure.
    static bool TryAutoTranslate(std::string_view languageCodeInput, std::string_view languageCodeOutput,
                                 std::string_view wordInput, std::string& wordOutput);
};

}  // namespace Varno::Localization::Scripts::Data
