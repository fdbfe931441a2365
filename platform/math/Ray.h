#pragma once
#include "platform/math/Vec3.h"

namespace platform {

/// A half line from origin along a unit direction.
struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::forward();

    constexpr Ray() = default;
    /// The direction is normalised; a zero direction stays zero and hits nothing.
    Ray(Vec3 o, Vec3 d) : origin(o), direction(d.normalized()) {}

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
