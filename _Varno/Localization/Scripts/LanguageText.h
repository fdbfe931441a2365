#pragma once
#include <optional>
#include <string>

#include "_Varno/Localization/Scripts/LanguageID.h"
#include "platform/io/SystemLanguage.h"

namespace Varno::Localization::Scripts {

/// The game's texts: lookups in GameData.Languages for the labels and language buttons.
class LanguageText {
public:
    LanguageText() = delete;

    /// The key's text in `language`, falling back on its default entry. None when the table has
    /// no such key or the key no text to give; a warning then names the key and the language, and
    /// the caller keeps what it shows.
    static std::optional<std::string> Get(LanguageID key, platform::SystemLanguage language);
};

}  // namespace Varno::Localization::Scripts
