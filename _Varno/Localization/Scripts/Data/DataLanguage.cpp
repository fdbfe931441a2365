/*
 * Answers the text of one key in a given language and can refill the other languages by machine
 * translation. Lookups scan Languages in order and fall back to the default entry. UpdateLanguage
 * removes old entries, adds the configured languages, then sends one blocking request for each
 * entry that may be overwritten. The default entry is the source for all of them, so its text has
 * to be right before the update starts.
 */
#include "_Varno/Localization/Scripts/Data/DataLanguage.h"

#include <algorithm>

#include "_Varno/DataScripts/GameConfig.h"
#include "_Varno/Localization/Scripts/Data/TranslationText.h"
#include "_Varno/Localization/Scripts/LanguageCode.h"
#include "_Varno/Utilities/ToolSettings.h"
#include "platform/io/Log.h"
#include "platform/services/HttpClient.h"
#include "platform/services/Url.h"

namespace Varno::Localization::Scripts::Data {

std::optional<std::string> DataLanguage::GetTextLanguage(platform::SystemLanguage systemLanguage) const {
    // An entry with an empty text still counts as found, so the default text is not used for it.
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
    // Reuses the const lookup, warning included. The cast is allowed because this overload runs
    // only on an object that is not const.
    return const_cast<LanguageData*>(static_cast<const DataLanguage&>(*this).GetLanguageDefault());
}

void DataLanguage::UpdateLanguage() {
    // The default entry stays too, whatever its language: it is the only source of the translations.
    std::erase_if(Languages, [](const LanguageData& entry) {
        // IsFix does not keep an entry here. With English as default plus a fixed French entry,
        // and English and German configured, French is dropped and German is added empty and then
        // translated.
        return entry.Language != platform::SystemLanguage::English && !entry.IsDefaultLanguage;
    });
    AddAllLanguage();
    TranslationAll();
    platform::Log::Info("Update Language Done !!!");
}

void DataLanguage::AddAllLanguage() {
    // English and the default entry survived the removal, so GetLanguage finds them and they get
    // no second entry. A language configured twice is also added once.
    for (platform::SystemLanguage language : DataScripts::GameConfig::Instance().SystemLanguages)
        if (!GetLanguage(language)) Languages.emplace_back(language, "", false, false);
}

void DataLanguage::TranslationAll() {
    for (size_t i = 0; i < Languages.size(); ++i) TranslationLanguages(Languages[i].Language);
}

void DataLanguage::TranslationLanguages(platform::SystemLanguage languageOutput) {
    // Both pointers refer into Languages, so nothing may add or remove entries before the text is
    // assigned. When no default exists, this lookup writes its warning for each language tried.
    const LanguageData* source = GetLanguageDefault();
    const LanguageData* target = GetLanguage(languageOutput);
    // The default entry is the source and must not be overwritten by its own translation; a fixed
    // text is left as authored.
    if (!target || target->IsDefaultLanguage || target->IsFix) return;
    if (!source) return;  // nothing to translate from; the warning is written
    const std::string codeIn = LanguageCode::GetLanguageCode(source->Language);
    const std::string codeOut = LanguageCode::GetLanguageCode(languageOutput);
    std::string translated;
    // The text is assigned only on success, so after a failure a kept entry has its old text and a
    // newly added one stays empty.
    if (TryAutoTranslate(codeIn, codeOut, source->TextLanguage, translated))
        GetLanguage(languageOutput)->TextLanguage = TranslationText::DecodeHtml(translated);
}

LanguageData* DataLanguage::GetLanguage(platform::SystemLanguage languageInput) {
    for (LanguageData& entry : Languages)
        if (entry.Language == languageInput) return &entry;
    return nullptr;
}

bool DataLanguage::TryAutoTranslate(std::string_view languageCodeInput, std::string_view languageCodeOutput,
                                    std::string_view wordInput, std::string& wordOutput) {
    const Utilities::ToolSettings& settings = Utilities::ToolSettings::Current();
    std::string error;
    // The codes and the text are encoded because a raw "&" in the text would end the q parameter
    // early and cut off the rest.
    const std::string address =
        settings.Address(Utilities::ToolSettings::kTranslateOrigin,
                         "/translate_a/single?client=gtx&sl=" + platform::Url::FormEncode(languageCodeInput) +
                             "&tl=" + platform::Url::FormEncode(languageCodeOutput) +
                             "&dt=t&q=" + platform::Url::FormEncode(wordInput),
                         error);
    if (address.empty()) return false;
    const platform::HttpResponse response = platform::HttpClient(settings.TimeoutSeconds).Get(address);
    if (!response.Succeeded()) return false;
    std::optional<std::string> text = TranslationText::SliceResponse(response.body);
    if (!text) return false;
    // wordOutput is written only here, after every check has passed, so on false the caller's
    // string is unchanged.
    wordOutput = std::move(*text);
    return true;
}

}  // namespace Varno::Localization::Scripts::Data
