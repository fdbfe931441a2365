#pragma once
#include <functional>
#include <vector>

#include "_Varno/BoxBase/BasePopup.h"
#include "_Varno/Controller/PopupPriority.h"
#include "_Varno/Controller/PopupRequest.h"
#include "_Varno/Utilities/Singleton.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Varno::Controller {

/// Holds the popups placed under it. Before the first frame it wakes every popup once while hidden
/// (a canvas on the controller's object is off for that frame), so each runs its creation and
/// first-frame hooks, then puts away those not shown meanwhile.
/// It lives in the play scene: give it dontDestroyOnLoad off (or a parent) so it follows each reload.
class PopupController : public Utilities::Singleton<PopupController> {
public:
    // The game's four popups, set by the scene (their types live in the game layer).
    platform::Ref<BoxBase::BasePopup> PopupLose;
    platform::Ref<BoxBase::BasePopup> PopupWin;
    platform::Ref<BoxBase::BasePopup> PopupSetting;
    platform::Ref<BoxBase::BasePopup> PopupUnlockFeature;

    void Start() override;

    /// Hide of every popup found at creation, in order.
    void HideAllPopup();
    /// The shown queued popup is done: shows the next queued one.
    void PopupFinished();

    /// Every popup found under the controller at creation, inactive ones included.
    const std::vector<platform::Ref<BoxBase::BasePopup>>& popups() const { return _popups; }

protected:
    void OnAwake() override;

private:
    platform::Routine WarmUp();
    void QueuePopup(BoxBase::BasePopup* popup, PopupPriority priority, std::function<void()> showAction);
    void TryShowNext();

    std::vector<platform::Ref<BoxBase::BasePopup>> _popups;
    std::vector<PopupRequest> _popupQueue;
    bool _isPopupShowing = false;
};

}  // namespace Varno::Controller
