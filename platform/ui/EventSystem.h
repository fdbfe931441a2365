#pragma once
#include <vector>

#include "platform/input/ButtonControl.h"
#include "platform/ui/PointerEventData.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"
#include "platform/core/WorldSystem.h"

namespace platform {

class Canvas;
class GameObject;
class UIElement;

/// Routes the mouse's left button and the primary touch to the UI, each frame right after Input.
///
/// A press goes to the topmost UI element under the pointer. Topmost: overlay canvases above
/// camera canvases, then the higher sort order, then the later canvas, then the later element in
/// hierarchy order (children draw over parents, later siblings over earlier). Elements with
/// raycastTarget off, on inactive objects, disabled, or under a canvas group that does not block
/// raycasts are skipped. The press's target is the nearest object from the hit element upwards
/// with a pointer handler (the hit still blocks when there is none). Every active, enabled
/// handler component on the target hears down, drag and up; click when the release lands on the
/// same target. Controls check their own interactability.
class EventSystem final : public WorldSystem {
public:
    static constexpr int kOrder = -900;
    int order() const override { return kOrder; }
    void BeginFrame() override;

    struct Hit {
        UIElement* element;
        Canvas* canvas;
    };

    static EventSystem& Current();
    /// Whether the primary pointer (touch when there is a touchscreen, else the mouse) is over a
    /// UI element that takes presses.
    static bool IsPointerOverUI();
    static bool IsPointerOverUI(Vec2 screenPoint);
    /// Elements under the point that take presses, topmost first.
    static std::vector<Hit> RaycastAll(Vec2 screenPoint);

    /// The control last pressed (a Selectable's object), or null after a press on anything else.
    GameObject* selectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* object) { selected_ = object; }

    /// Off: presses are not routed (the raw state in Input is untouched).
    bool routingEnabled() const { return routingEnabled_; }
    void setRoutingEnabled(bool on);

private:
    struct Press {
        bool active = false;
        PointerEventData data;
    };

    void Route(PointerEventData::Source source, const ButtonControl& button, Vec2 position, Press& press);
    void BeginPress(Press& press, PointerEventData::Source source, Vec2 position);
    void EndPress(Press& press, Vec2 position);

    Press mouse_, touch_;
    Ref<GameObject> selected_;
    bool routingEnabled_ = true;
};

}  // namespace platform
