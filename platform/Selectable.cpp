/*
 * Combines the control's own flag, its active state and CanvasGroup's answer; all must hold.
 */
#include "platform/Selectable.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"

namespace platform {

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::InteractableFor(gameObject());
}

}  // namespace platform
