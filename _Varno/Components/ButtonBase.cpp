/*
 * Forwards clicks of the object's button to OnHandleClick; without a button, both the hookup and
 * SetActiveButton do nothing.
 */
#include "_Varno/Components/ButtonBase.h"

#include "platform/core/GameObject.h"

namespace Varno::Components {

void ButtonBase::OnValidate() { btnBase = gameObject().GetComponent<platform::Button>(); }

void ButtonBase::Awake() {
    if (!btnBase) OnValidate();
    platform::Button* button = btnBase.get();
    if (!button) return;
    // The listener holds a handle, not a raw pointer, so a click after this component is gone
    // raises nothing.
    button->onClick.AddListener([self = platform::Ref<ButtonBase>(this)] {
        if (ButtonBase* b = self.get()) b->OnHandleClick.Invoke();
    });
}

void ButtonBase::SetActiveButton(bool isActive) {
    if (platform::Button* button = btnBase.get()) button->setInteractable(isActive);
}

}  // namespace Varno::Components
