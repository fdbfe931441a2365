#pragma once
#include <cmath>

#include "platform/math/Ray.h"
#include "platform/math/Vec3.h"

namespace platform {

/// The points p with Dot(normal, p) + distance = 0.
struct Plane {
    Vec3 normal = Vec3::up();
    float distance = 0;

    constexpr Plane() = default;
    /// Through point, facing along normal (normalised).
    Plane(Vec3 inNormal, Vec3 point) : normal(inNormal.normalized()), distance(-Vec3::Dot(normal, point)) {}
    Plane(Vec3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

    float GetDistanceToPoint(Vec3 p) const { return Vec3::Dot(normal, p) + distance; }
    bool GetSide(Vec3 p) const { return GetDistanceToPoint(p) > 0; }
    Vec3 ClosestPointOnPlane(Vec3 p) const { return p - normal * GetDistanceToPoint(p); }

    /// True when the ray meets the plane in front of its origin (enter > 0).
    /// Parallel rays give false with enter 0; a hit behind the origin gives false with that
    /// (not positive) distance, like the usual plane test.
    bool Raycast(const Ray& ray, float& enter) const {
        float denom = Vec3::Dot(ray.direction, normal);
        float num = -Vec3::Dot(ray.origin, normal) - distance;
        if (std::fabs(denom) < 1e-6f) {
            enter = 0;
            return false;
        }
        enter = num / denom;
        return enter > 0;
    }
};

}  // namespace platform
