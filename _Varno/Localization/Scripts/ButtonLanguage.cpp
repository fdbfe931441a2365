#include "_Varno/Localization/Scripts/ButtonLanguage.h"

#include "_Varno/Data/DataManager.h"
#include "_Varno/Localization/Scripts/LanguageText.h"
#include "platform/core/GameObject.h"

namespace Varno::Localization::Scripts {

void ButtonLanguage::OnValidate() {
    VBehaviour::OnValidate();
    btnLanguage = gameObject().GetComponent<platform::Button>();
    txtLabel = gameObject().GetComponentInChildren<platform::Text>(true);
}

void ButtonLanguage::Awake() {
    VBehaviour::Awake();
    if (!btnLanguage) btnLanguage = gameObject().GetComponent<platform::Button>();
    if (!txtLabel) txtLabel = gameObject().GetComponentInChildren<platform::Text>(true);
}

void ButtonLanguage::Start() {
    VBehaviour::Start();
    // Named once, in its own language; the label does not follow the player's language.
    if (platform::Text* label = txtLabel.get())
        if (auto name = LanguageText::Get(LanguageID::CountryLanguage, _language)) label->setText(*name);
    if (platform::Button* button = btnLanguage.get())
        button->onClick.AddListener(*this, [this] { OnClick(); });
}

void ButtonLanguage::OnClick() {
    platform::Ref<ButtonLanguage> self(this);
    // Raises OnChangeLanguage: the labels refresh now; nothing is written yet.
    Data::DataManager::Instance().UserData().SetSystemLanguage(_language);
    if (!self) return;  // a listener freed this button
    OnClickEvent.Invoke();
}

}  // namespace Varno::Localization::Scripts
