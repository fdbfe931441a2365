#pragma once
#include "platform/ui/PointerHandlers.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/core/Signal.h"
#include "platform/ui/UIElement.h"

namespace platform {

/// An on/off switch; a click flips it while interactable.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    /// Raised with the new state, only when the state changes through setIsOn or a click.
    Signal<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on) { Set(on, true); }
    /// Changes the state and its mark, raising nothing.
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    /// The check mark: enabled exactly while the toggle is on (may be unset).
    UIElement* graphic() const { return graphic_.get(); }
    void setGraphic(UIElement* g);

    void OnPointerClick(PointerEventData& data) override;

private:
    void Set(bool on, bool notify);

    bool isOn_ = false;
    Ref<UIElement> graphic_;
};

}  // namespace platform
