/*
 * Combines the control's own state with that of its canvas groups, asking the groups last.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/core/GameObject.h"

namespace platform {

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::InteractableFor(gameObject());
}

}  // namespace platform
