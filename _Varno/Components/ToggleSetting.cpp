/*
 * Binds one boolean of the stored settings to a toggle that holds its inverse. Awake finds the
 * toggle; Start first copies the stored value to the toggle and icons and then subscribes, so
 * later changes travel back through the listener into the settings record. SettingType selects the
 * field in both Setting and SetSetting, so a new enumerator needs a case in each.
 */
#include "_Varno/Components/ToggleSetting.h"

#include "_Varno/Data/DataManager.h"

namespace Varno::Components {
namespace {

Data::SettingData& Settings() { return Data::DataManager::Instance().SettingData(); }

}  // namespace

void ToggleSetting::Awake() { _toggle = gameObject().GetComponent<platform::Toggle>(); }

void ToggleSetting::Start() {
    SetDefault();
    platform::Toggle* toggle = _toggle.get();
    if (!toggle) return;
    // The lambda can be called after this component is gone, so it goes through a Ref and a null
    // check instead of a bare this.
    toggle->onValueChanged.AddListener([self = platform::Ref<ToggleSetting>(this)](bool on) {
        ToggleSetting* t = self.get();
        if (!t) return;
        t->ShowIcons(on);
        t->SetSetting(!on);
    });
}

void ToggleSetting::SetDefault() {
    // A stored true gives on = false: the toggle is off, IconOn is visible and IconOff is hidden.
    const bool on = !Setting();
    if (platform::Toggle* toggle = _toggle.get()) toggle->SetIsOnWithoutNotify(on);
    ShowIcons(on);
}

void ToggleSetting::ShowIcons(bool toggleOn) {
    if (platform::GameObject* icon = IconOn.get()) icon->SetActive(!toggleOn);
    if (platform::GameObject* icon = IconOff.get()) icon->SetActive(toggleOn);
}

bool ToggleSetting::Setting() const {
    const Data::SettingData& s = Settings();
    switch (SettingType) {
        case SettingEnum::MUSIC:
            return s.Music();
        case SettingEnum::SOUND:
            return s.Sound();
        case SettingEnum::VIBRATION:
            return s.Vibration();
        case SettingEnum::COUNTBLOCK:
            return s.CountBlock();
    }
    // Reached only when SettingType holds none of the four enumerators; SetSetting ignores such a
    // value.
    return false;
}

void ToggleSetting::SetSetting(bool value) {
    Data::SettingData& s = Settings();
    switch (SettingType) {
        case SettingEnum::MUSIC:
            s.SetMusic(value);
            break;
        case SettingEnum::SOUND:
            s.SetSound(value);
            break;
        case SettingEnum::VIBRATION:
            s.SetVibration(value);
            break;
        case SettingEnum::COUNTBLOCK:
            s.SetCountBlock(value);
            break;
    }
}

}  // namespace Varno::Components
