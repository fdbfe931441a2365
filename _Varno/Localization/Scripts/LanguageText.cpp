/*
 * Looks up a key's text in the game's language table and logs a warning when there is none; the
 * fallback between languages is left to the table's GetText.
 */
#include "_Varno/Localization/Scripts/LanguageText.h"

#include "_Varno/DataScripts/GameData.h"
#include "_Varno/Localization/Scripts/LanguageIDNames.h"
#include "platform/io/Log.h"

namespace Varno::Localization::Scripts {

std::optional<std::string> LanguageText::Get(LanguageID key, platform::SystemLanguage language) {
    const auto& table = DataScripts::GameData::Instance().Languages;
    // A table that is absent counts as a missing text, so callers need no check.
    std::optional<std::string> text = table ? table->GetText(key, language) : std::nullopt;
    if (!text)
        platform::Log::Warning("Languages: no text for the key \"" + std::string(ToString(key)) +
                               "\" in language " + std::to_string(static_cast<int>(language)) +
                               "; the label keeps its text");
    return text;
}

}  // namespace Varno::Localization::Scripts
