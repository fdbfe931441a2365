/*
 * Provides a 3D float vector with arithmetic, products, length, angle, interpolation and stepping,
 * and converts to and from Vec2. Quaternion and ray code builds on normalized, which returns an
 * exact zero for very short input so that callers can test for a missing direction with ==. Up is
 * +Y and forward is +Z, and the order of the Cross operands decides the sign of the result.
 */
#pragma once
#include <cmath>
#include <string>

#include "platform/math/Vec2.h"

namespace platform {

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Implicit on purpose of use: a Vec2 can be passed where a Vec3 is expected and lands on the z
    // = 0 plane.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 down() { return {0, -1, 0}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 left() { return {-1, 0, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 back() { return {0, 0, -1}; }

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    // Explicit because the conversion drops z.
    explicit operator Vec2() const { return {x, y}; }

    // Avoids the square root; enough for comparing lengths, provided the limit is squared as well.
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Zero when the length is at most 1e-5.
    Vec3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vec3{x / m, y / m, z / m} : Vec3{};
    }
    static float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vec3 Cross(Vec3 a, Vec3 b) {
        // Cross(up, forward) gives right, and swapping the operands negates it. Parallel or zero
        // inputs give zero, which LookRotation uses to detect an unusable up.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) {
        // Clamping t keeps the result between the two points; LerpUnclamped lets t = 1.5 run half
        // the distance past b.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return a + (b - a) * t;
    }
    static Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    /// Moves by at most maxDelta, landing exactly on the target when it is within reach.
    static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
        Vec3 d = target - current;
        float m = d.magnitude();
        // Also prevents 0 / 0 when the points coincide and maxDelta is negative. From the origin
        // to (0, 0, 10) with maxDelta 4 the result is (0, 0, 4).
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
    /// Unsigned angle in degrees.
    static float Angle(Vec3 a, Vec3 b) {
        double denom = std::sqrt(double(a.sqrMagnitude()) * double(b.sqrMagnitude()));
        // A zero vector has no direction, so the angle is reported as 0 instead of dividing by
        // zero.
        if (denom < 1e-15) return 0.0f;
        double c = Dot(a, b) / denom;
        // Keeps acos in its domain after rounding. For (0, 0, 1) and (1, 0, 1) the cosine is 1 /
        // 1.414, giving about 45 degrees.
        c = c < -1 ? -1 : (c > 1 ? 1 : c);
        return static_cast<float>(std::acos(c)) * 57.29578f;
    }
    std::string ToString() const;
};

// Lets the scalar stand on the left, with the same result as the member operator.
inline constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

}  // namespace platform
