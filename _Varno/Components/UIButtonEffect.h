#pragma once
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/math/Vec3.h"
#include "platform/ui/PointerHandlers.h"

namespace Varno::Scripts::Components {

/// The press feel of a button: a click sound, a light haptic and a quick shrink while held.
/// A button on the object that takes no clicks gets none of it.
class UIButtonEffect : public platform::Component, public platform::IPointerDownHandler,
                       public platform::IPointerUpHandler {
public:
    static constexpr float kPressedScale = 0.9f;
    static constexpr float kDuration = 0.1f;

    void Awake() override;
    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;
    void OnDestroy() override;

private:
    /// False when the object has a button that is not interactable.
    bool TakesPresses() const;

    platform::Vec3 _originScale = platform::Vec3::one();
    // Our own transform lives exactly as long as we do.
    platform::Transform* _transform = nullptr;
};

}  // namespace Varno::Scripts::Components
