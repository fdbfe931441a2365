#pragma once
#include <cmath>

#include "platform/math/Vec3.h"

namespace platform {

/// How an animator state moves its object, for the presentation layer: a pose at the state's start,
/// one at its end, and a swing added on the way (none at either end, fullest halfway). Poses are in
/// the animator object's own space: an offset, a turn (Euler degrees) and a scale.
struct AnimatorMotion {
    struct Pose {
        Vec3 offset;
        Vec3 euler;
        Vec3 scale = Vec3::one();

        bool IsRest() const {
            return offset == Vec3::zero() && euler == Vec3::zero() && scale == Vec3::one();
        }
    };

    Pose from;
    Pose to;
    /// Offset and turn add, scale multiplies; a rest pose swings nothing.
    Pose swing;

    bool IsStill() const { return from.IsRest() && to.IsRest() && swing.IsRest(); }

    /// The pose at normalised time t (clamped to 0 … 1).
    Pose At(float t) const {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        const float s = std::sin(t * 3.14159265f);
        Pose p;
        p.offset = from.offset + (to.offset - from.offset) * t + swing.offset * s;
        p.euler = from.euler + (to.euler - from.euler) * t + swing.euler * s;
        const Vec3 base = from.scale + (to.scale - from.scale) * t;
        p.scale = Vec3::Scale(base, Vec3::one() + (swing.scale - Vec3::one()) * s);
        return p;
    }
};

}  // namespace platform
