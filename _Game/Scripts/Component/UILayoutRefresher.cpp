#include "_Game/Scripts/Component/UILayoutRefresher.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Game::Scripts::Component {

void UILayoutRefresher::Awake() { rectTransform = gameObject().GetComponent<platform::RectTransform>(); }

void UILayoutRefresher::NotifyChildChanged() {
    if (gameObject().activeInHierarchy()) StartCoroutine(RefreshAtEndOfFrame());
}

platform::Routine UILayoutRefresher::RefreshAtEndOfFrame() {
    co_await platform::WaitForEndOfFrame{};
    // The routine dies with a deactivated host, but the host may be enabled while its object is not.
    if (!gameObject().activeInHierarchy()) co_return;
    platform::Canvas::ForceUpdateCanvases();
    if (platform::RectTransform* r = rectTransform.get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*r);
}

}  // namespace Game::Scripts::Component
