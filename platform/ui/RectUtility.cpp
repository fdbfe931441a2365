/*
 * Casts a screen point onto a rectangle's plane and converts the hit to local coordinates. The
 * containment test builds on the local conversion, which builds on the world one, so a miss there
 * comes back as false through all three.
 */
#include "platform/ui/RectUtility.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Transform.h"

namespace platform {

bool RectUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                      const Camera* camera, Vec3& worldPoint) {
    // Without a camera, world x and y are the pixels themselves, so the line starts at the point
    // and runs along z.
    Vec3 origin{screenPoint.x, screenPoint.y, 0}, dir = Vec3::forward();
    if (camera) {
        Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
        origin = ray.origin;
        dir = ray.direction;
    }
    const Transform& t = rect.transform();
    Vec3 normal = t.TransformDirection(Vec3::forward());
    float denom = Vec3::Dot(normal, dir);
    // A line nearly parallel to the plane would make the division below blow up; worldPoint is
    // still untouched here.
    if (std::fabs(denom) < 1e-8f) return false;
    // An overlay's "ray" is a line through the screen point: any depth will do.
    float dist = Vec3::Dot(t.position() - origin, normal) / denom;
    Vec3 hit = origin + dir * dist;
    // The distance can be negative, so a hit behind the camera, or level with it, has to be
    // rejected separately.
    if (camera && Vec3::Dot(hit - camera->transform().position(), camera->transform().forward()) <= 0) return false;
    worldPoint = hit;
    return true;
}

bool RectUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                      const Camera* camera, Vec2& localPoint) {
    Vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    Vec3 local = rect.transform().InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera* camera) {
    Vec2 local;
    // The conversion runs first because local holds a result only when it succeeds.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

Vec2 RectUtility::WorldToScreenPoint(const Camera* camera, Vec3 worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    Vec3 s = camera->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

}  // namespace platform
