#pragma once
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/core/Signal.h"

namespace platform {

/// Raises onClick when a press goes down and up over it while it is interactable.
/// It is hit through a UI element (an image or text) on its object or below it.
class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;

    /// Clicks as the player would (nothing when not interactable).
    void Press();
    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace platform
