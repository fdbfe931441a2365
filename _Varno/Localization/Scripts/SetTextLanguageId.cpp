/*
 * Keeps a label's text in step with the player's language. Awake finds the text components,
 * OnEnable subscribes to language changes and OnDisable unsubscribes; Init does the lookup, both
 * on enabling and on each change.
 */
#include "_Varno/Localization/Scripts/SetTextLanguageId.h"

#include <string>

#include "_Varno/Data/DataManager.h"
#include "_Varno/Localization/Scripts/LanguageText.h"
#include "_Varno/Localization/Scripts/TextCase.h"
#include "platform/core/GameObject.h"

namespace Varno::Localization::Scripts {

void SetTextLanguageId::OnValidate() {
    VBehaviour::OnValidate();
    txtLabel = gameObject().GetComponent<platform::RichText>();
    txtText = gameObject().GetComponent<platform::Text>();
}

void SetTextLanguageId::Awake() {
    VBehaviour::Awake();
    // One filled reference is enough to skip the search, which would overwrite both.
    if (!txtLabel && !txtText) OnValidate();
}

void SetTextLanguageId::OnEnable() {
    VBehaviour::OnEnable();
    // Owned by this label: a label freed while the event runs is skipped, not called.
    _listener =
        Data::DataManager::Instance().UserData().OnChangeLanguage.AddListener(*this, [this] { Init(); });
    // Changes made while the label was disabled did not reach it, so it is refreshed here.
    Init();
}

void SetTextLanguageId::OnDisable() {
    VBehaviour::OnDisable();
    Data::DataManager::Instance().UserData().OnChangeLanguage.RemoveListener(_listener);
    _listener = 0;
}

void SetTextLanguageId::Init() {
    const platform::SystemLanguage language = Data::DataManager::Instance().UserData().SystemLanguage();
    std::optional<std::string> text = LanguageText::Get(languageID, language);
    if (!text) return;
    // The case rules follow the requested language, even when the text came from the default
    // entry.
    if (isUpper) *text = TextCase::ToUpper(*text, language);
    if (platform::RichText* t = txtLabel.get()) t->setText(*text);
    if (platform::Text* t = txtText.get()) t->setText(*text);
}

}  // namespace Varno::Localization::Scripts
