#pragma once
#include "platform/core/Component.h"

namespace platform {

/// Root of the tutorial overlay: the steps, their orchestrator and what they draw sit below it.
/// Switching it off deactivates its object, and with it the whole overlay.
class TutorialOverlayManager : public Component {
public:
    bool IsOn() const;
    void SetOn(bool on);
};

}  // namespace platform
