#pragma once
#include "platform/math/Color.h"
#include "platform/core/Component.h"
#include "platform/math/Vec2.h"

namespace platform {

class Camera;
class Canvas;
class RectTransform;

/// Base of everything drawn on a canvas (texts, images). It is what pointer presses hit:
/// a press lands on the topmost element whose rectangle holds the point (see EventSystem).
class UIElement : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    /// Off: presses pass through this element to whatever lies below.
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    /// The object's rectangle (added when missing).
    RectTransform& rectTransform();
    /// The nearest canvas at or above this object, or null.
    Canvas* canvas() const;
    /// True when the screen point falls inside the rectangle as seen through camera (null: overlay).
    virtual bool HitTest(Vec2 screenPoint, const Camera* camera);

    void Awake() override;

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace platform
