#pragma once
#include "platform/core/Component.h"

namespace platform {

/// Base of the controls a player works (buttons, toggles, sliders, input fields).
class Selectable : public Component {
public:
    /// The control's own switch. A non-interactable control still takes presses (they do not
    /// reach what lies below) but does not act on them.
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    /// Own switch, active and enabled, and no canvas group above turns interaction off.
    bool IsInteractable() const;

private:
    bool interactable_ = true;
};

}  // namespace platform
