/*
 * Subscribes to its own click signal in Start. A click hides every popup first and only then shows
 * settings, since the reverse order would hide it again.
 */
#include "_Game/Scripts/Component/ButtonSetting.h"

#include "_Varno/Controller/PopupController.h"

namespace Game::Scripts::Component {

void ButtonSetting::Start() {
    OnHandleClick.AddListener(*this, [this] { OnClick(); });
}

void ButtonSetting::OnClick() {
    auto* popups = Varno::Controller::PopupController::Instance();
    if (!popups) return;
    popups->HideAllPopup();
    if (auto* setting = popups->PopupSetting.get()) setting->Show();
}

}  // namespace Game::Scripts::Component
