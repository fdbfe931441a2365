#include "_Varno/Controller/PopupController.h"

#include <algorithm>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace Varno::Controller {

void PopupController::OnAwake() {
    _popups.clear();
    for (BoxBase::BasePopup* p : gameObject().GetComponentsInChildren<BoxBase::BasePopup>(true))
        _popups.emplace_back(p);
}

void PopupController::Start() { StartCoroutine(WarmUp()); }

platform::Routine PopupController::WarmUp() {
    // Copy: a hook run by the activation may not change what we walk.
    const std::vector<platform::Ref<BoxBase::BasePopup>> popups = _popups;
    // They wake while hidden: the controller's canvas stays off for that frame, so every popup is
    // neither drawn nor pressed meanwhile (a popup shown in that frame starts see-through anyway).
    platform::Ref<platform::Canvas> canvas(gameObject().GetComponent<platform::Canvas>());
    const bool drawn = canvas && canvas->enabled();
    if (drawn) canvas->SetEnabled(false);
    for (const auto& p : popups)
        if (BoxBase::BasePopup* popup = p.get()) popup->gameObject().SetActive(true);
    co_await platform::NextFrame{};
    if (drawn && canvas) canvas->SetEnabled(true);
    // A popup shown in the meantime (the level start shows the unlock popup in this very frame)
    // stays up; putting it away would make it vanish the moment it appears.
    for (const auto& p : popups) {
        BoxBase::BasePopup* popup = p.get();
        if (popup && !popup->IsShow()) popup->gameObject().SetActive(false);
    }
}

void PopupController::HideAllPopup() {
    const std::vector<platform::Ref<BoxBase::BasePopup>> popups = _popups;
    for (const auto& p : popups)
        if (BoxBase::BasePopup* popup = p.get()) popup->Hide();
}

void PopupController::PopupFinished() {
    _isPopupShowing = false;
    TryShowNext();
}

void PopupController::QueuePopup(BoxBase::BasePopup* popup, PopupPriority priority,
                                 std::function<void()> showAction) {
    _popupQueue.push_back(PopupRequest{popup, priority, std::move(showAction)});
    std::stable_sort(_popupQueue.begin(), _popupQueue.end(),
                     [](const PopupRequest& a, const PopupRequest& b) { return a.priority < b.priority; });
    TryShowNext();
}

void PopupController::TryShowNext() {
    if (_isPopupShowing || _popupQueue.empty()) return;
    PopupRequest next = std::move(_popupQueue.front());
    _popupQueue.erase(_popupQueue.begin());
    _isPopupShowing = true;
    if (next.showAction) next.showAction();
}

}  // namespace Varno::Controller
