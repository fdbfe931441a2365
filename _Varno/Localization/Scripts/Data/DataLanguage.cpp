#include "_Varno/Localization/Scripts/Data/DataLanguage.h"

#include "platform/io/Log.h"

namespace Varno::Localization::Scripts::Data {

std::optional<std::string> DataLanguage::GetTextLanguage(platform::SystemLanguage systemLanguage) const {
    for (const LanguageData& entry : Languages)
        if (entry.Language == systemLanguage) return entry.TextLanguage;
    if (const LanguageData* fallback = GetLanguageDefault()) return fallback->TextLanguage;
    return std::nullopt;
}

const LanguageData* DataLanguage::GetLanguageDefault() const {
    for (const LanguageData& entry : Languages)
        if (entry.IsDefaultLanguage) return &entry;
    platform::Log::Warning("Set Default Language");
    return nullptr;
}

LanguageData* DataLanguage::GetLanguageDefault() {
    return const_cast<LanguageData*>(static_cast<const DataLanguage&>(*this).GetLanguageDefault());
}

}  // namespace Varno::Localization::Scripts::Data
