#include "_Varno/Localization/Scripts/Data/DataLanguageAll.h"

#include "_Varno/Localization/Scripts/LanguageIDNames.h"

namespace Varno::Localization::Scripts::Data {

const DataLanguage* DataLanguageAll::GetDataLanguage(LanguageID languageID) const {
    const std::string_view name = ToString(languageID);
    if (name.empty()) return nullptr;  // not a member: no key may answer, not even one without an ID
    for (const DataLanguage& key : dataLanguageAlls)
        if (key.ID == name) return &key;
    return nullptr;
}

DataLanguage* DataLanguageAll::GetDataLanguage(LanguageID languageID) {
    return const_cast<DataLanguage*>(static_cast<const DataLanguageAll&>(*this).GetDataLanguage(languageID));
}

std::optional<std::string> DataLanguageAll::GetText(LanguageID languageID,
                                                    platform::SystemLanguage language) const {
    const DataLanguage* key = GetDataLanguage(languageID);
    if (!key) return std::nullopt;
    return key->GetTextLanguage(language);
}

}  // namespace Varno::Localization::Scripts::Data
