#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/ui/Button.h"

namespace Varno::Components {

/// Base of the game's buttons: a click raises OnHandleClick. The object carries a button and a
/// UIButtonEffect.
class ButtonBase : public platform::Component {
public:
    /// Filled from the object on validation (and at creation when still empty).
    platform::Ref<platform::Button> btnBase;
    /// Raised on every click; subclasses add their handlers before the first frame.
    platform::Signal<> OnHandleClick;

    platform::Button* Btn() const { return btnBase.get(); }
    /// Whether the button takes clicks.
    void SetActiveButton(bool isActive);

    void OnValidate() override;
    void Awake() override;
};

}  // namespace Varno::Components
