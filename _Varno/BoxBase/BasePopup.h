#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/core/Transform.h"
#include "platform/math/Vec3.h"
#include "platform/ui/Button.h"

namespace Varno::BoxBase {

/// Base of every popup: shown with a punch on its panel, hidden by deactivating its object, with an
/// optional close button and helpers that pop buttons or objects in.
class BasePopup : public platform::Component {
public:
    /// Raised after the close button has hidden the popup.
    platform::Signal<> CloseCallback;

    /// The panel the show punch animates (optional; authored before the popup wakes).
    platform::Ref<platform::Transform> mainObj;
    /// Optional; bound before the first frame.
    platform::Ref<platform::Button> btnClose;

    bool IsShow() const { return isShow; }

    void OnEnable() override {}
    void Awake() override;
    void Start() override;
    /// Marks it shown, activates it and restarts the punch on mainObj from its remembered scale.
    virtual void Show();
    /// Marks it hidden and deactivates it.
    virtual void Hide();
    virtual void HidePopup() {}
    void OnDisable() override {}

    /// Sets the shown flag only.
    void ActivePopup(bool isActivate) { isShow = isActivate; }
    static void ActivateObject(platform::GameObject* obj, bool isActivate);
    static void ActivateObject(platform::Button* btn, bool isActivate);
    /// Pops the button in from scale 0 to 1 over 0.25 s; it takes no clicks until it is done.
    static void EffectObject(platform::Button* btn, std::function<void()> onComplete = nullptr);
    /// Pops the object in from scale 0 to 1 over 0.25 s.
    static void EffectObject(platform::GameObject* obj, std::function<void()> onComplete = nullptr);

    /// The show punch: (0.1, 0.1, 1) over 0.3 s, vibrato 5, elasticity 1, out-bounce, real time.
    static constexpr float kPunchDuration = 0.3f;
    static constexpr float kEffectDuration = 0.25f;

protected:
    /// Stops mainObj's tweens, resets its scale and plays the punch (no-op without a panel).
    void PunchMain();

    platform::Vec3 _originMainScale = platform::Vec3::one();
    bool isShow = false;
};

}  // namespace Varno::BoxBase
