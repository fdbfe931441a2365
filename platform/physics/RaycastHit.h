#pragma once
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace platform {

class Collider;

/// What a raycast met first.
struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    /// Surface normal at the point, unit length.
    Vec3 normal;
    /// From the ray's origin to the point, in world units.
    float distance = 0;
};

}  // namespace platform
