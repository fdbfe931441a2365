#pragma once
#include "_Varno/BoxBase/BasePopup.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace Game::Scripts::Popup {

/// The settings screen: music and sound switches and volumes, vibration and the count-block
/// switch, all framework settings widgets; the base's show, hide and close button.
class PopupSetting : public Varno::BoxBase::BasePopup {
public:
    platform::Ref<platform::CanvasGroup> cover;
};

}  // namespace Game::Scripts::Popup
