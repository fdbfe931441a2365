#pragma once
#include <functional>

#include "_Varno/BoxBase/BasePopup.h"
#include "_Varno/Controller/PopupPriority.h"
#include "platform/core/Ref.h"

namespace Varno::Controller {

/// A popup waiting in the popup controller's queue.
struct PopupRequest {
    platform::Ref<BoxBase::BasePopup> popup;
    PopupPriority priority = PopupPriority::Normal;
    std::function<void()> showAction;
};

}  // namespace Varno::Controller
