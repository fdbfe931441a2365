/*
 * Ties a slider to the music or sound volume in the settings. Awake finds the slider, Start copies
 * the stored volume into it and then listens, and from there each slider change goes to the setter
 * chosen by SettingType.
 */
#include "_Varno/Components/SliderSetting.h"

#include "_Varno/Data/DataManager.h"
#include "platform/core/GameObject.h"

namespace Varno::Components {
namespace {

Data::SettingData& Settings() { return Data::DataManager::Instance().SettingData(); }

}  // namespace

void SliderSetting::Awake() { _slider = gameObject().GetComponent<platform::Slider>(); }

void SliderSetting::Start() {
    // The stored volume is loaded before the listener is added, so filling the slider does not
    // write the same value back to the settings.
    SetDefault();
    platform::Slider* slider = _slider.get();
    if (!slider) return;
    slider->onValueChanged.AddListener([self = platform::Ref<SliderSetting>(this)](float v) {
        SliderSetting* s = self.get();
        if (!s) return;
        // The setters raise the record's change notice, which writes the settings document.
        if (s->SettingType == ToggleSetting::SettingEnum::MUSIC)
            Settings().SetMusicVolume(v);
        else if (s->SettingType == ToggleSetting::SettingEnum::SOUND)
            Settings().SetSoundVolume(v);
    });
}

// Can be called again after Start to resync: setting without notice keeps the listener from
// running.
void SliderSetting::SetDefault() {
    platform::Slider* slider = _slider.get();
    if (!slider) return;
    if (SettingType == ToggleSetting::SettingEnum::MUSIC)
        slider->SetValueWithoutNotify(Settings().MusicVolume());
    else if (SettingType == ToggleSetting::SettingEnum::SOUND)
        slider->SetValueWithoutNotify(Settings().SoundVolume());
}

}  // namespace Varno::Components
