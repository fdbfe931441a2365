#pragma once
#include "_Varno/Components/ToggleSetting.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Slider.h"

namespace Varno::Components {

/// A volume slider on its object's slider: MUSIC or SOUND; other setting types do nothing.
class SliderSetting : public platform::Component {
public:
    ToggleSetting::SettingEnum SettingType = ToggleSetting::SettingEnum::MUSIC;

    void Awake() override;
    void Start() override;

    /// The slider from the volume, raising nothing.
    void SetDefault();

private:
    platform::Ref<platform::Slider> _slider;
};

}  // namespace Varno::Components
