/*
 * Holds the on/off state and mirrors it onto the check mark.
 */
#include "platform/ui/Toggle.h"

namespace platform {

void Toggle::setGraphic(UIElement* g) {
    graphic_ = g;
    if (g) g->SetEnabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
    // Runs before the equality test, so setting the same state again still corrects the mark.
    if (UIElement* g = graphic_.get()) g->SetEnabled(on);
    if (on == isOn_) return;
    isOn_ = on;
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) setIsOn(!isOn_);
}

}  // namespace platform
