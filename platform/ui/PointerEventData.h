#pragma once
#include "platform/render/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/input/Mouse.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"

namespace platform {

/// One pointer press as the UI sees it, handed to the pointer handlers.
struct PointerEventData {
    enum class Source { Mouse, Touch };

    Source source = Source::Mouse;
    MouseButton button = MouseButton::Left;
    /// Screen pixels now, and where the press began.
    Vec2 position;
    Vec2 pressPosition;
    /// Movement since the last event of this press.
    Vec2 delta;
    /// The object that took the press (the handler object), and the element the press landed on.
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerCurrentRaycast;
    /// The event camera of the canvas that took the press: null for an overlay.
    Ref<Camera> pressEventCamera;
};

}  // namespace platform
