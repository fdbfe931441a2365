#pragma once
#include <string>

#include "platform/math/Vec3.h"

namespace platform {

/// Rotation. Left-handed like the world: a positive yaw turns +Z (forward) towards +X (right).
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quat identity() { return {0, 0, 0, 1}; }
    /// From Euler angles in degrees, applied z, then x, then y.
    static Quat Euler(float xDeg, float yDeg, float zDeg);
    static Quat Euler(Vec3 deg) { return Euler(deg.x, deg.y, deg.z); }
    /// From Euler angles in radians (same order).
    static Quat EulerRadians(float x, float y, float z);
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Looks along forward with the given up; identity when forward is (nearly) zero.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::up());
    static Quat Slerp(Quat a, Quat b, float t);
    static Quat SlerpUnclamped(Quat a, Quat b, float t);
    /// Turns from towards to by at most maxDegrees, never past it.
    static Quat RotateTowards(Quat from, Quat to, float maxDegrees);
    static float Angle(Quat a, Quat b);
    static float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Quat Inverse(Quat q) { return {-q.x, -q.y, -q.z, q.w}; }

    Quat normalized() const;
    /// Euler angles in degrees, each in [0, 360).
    Vec3 eulerAngles() const;

    Quat operator*(Quat o) const;
    Vec3 operator*(Vec3 v) const;
    bool operator==(const Quat& o) const { return Dot(*this, o) > 1.0f - 1e-6f; }

    std::string ToString() const;
};

}  // namespace platform
