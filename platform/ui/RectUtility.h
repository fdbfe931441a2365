#pragma once
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace platform {

class Camera;
class RectTransform;

/// Conversions between screen pixels (origin bottom-left, y up) and UI rectangles.
/// The camera is the canvas's event camera: null for an overlay canvas, whose world space is the
/// screen itself (see Canvas).
class RectUtility {
public:
    /// The screen point on the rectangle's plane, in the rectangle's local coordinates (origin at
    /// its pivot). False, leaving localPoint alone, when the view ray misses the plane (parallel,
    /// or the plane lies behind the camera).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                   const Camera* camera, Vec2& localPoint);
    /// As above, in world coordinates.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                   const Camera* camera, Vec3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera* camera);
    /// Through camera, or as for an overlay canvas when camera is null (world x, y are pixels).
    static Vec2 WorldToScreenPoint(const Camera* camera, Vec3 worldPoint);
};

}  // namespace platform
