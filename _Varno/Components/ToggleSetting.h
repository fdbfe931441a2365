#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Toggle.h"

namespace Varno::Components {

/// A settings switch on its object's toggle. The toggle reads inverted: "on" means the setting is off.
class ToggleSetting : public platform::Component {
public:
    enum class SettingEnum : int32_t {
        MUSIC = 0,
        SOUND = 1,
        VIBRATION = 2,
        COUNTBLOCK = 3,
    };

    SettingEnum SettingType = SettingEnum::MUSIC;
    /// Shown while the setting is on (the toggle off), and the other way round.
    platform::Ref<platform::GameObject> IconOn;
    platform::Ref<platform::GameObject> IconOff;

    void Awake() override;
    void Start() override;

    /// The toggle and icons from the setting, raising nothing.
    void SetDefault();

private:
    void ShowIcons(bool toggleOn);
    bool Setting() const;
    void SetSetting(bool value);

    platform::Ref<platform::Toggle> _toggle;
};

}  // namespace Varno::Components
