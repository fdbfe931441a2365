/*
 * Provides a 2D float vector with arithmetic, length, angle, interpolation and stepping. Methods
 * return new values, except the compound assignments, which change the vector in place. Equality
 * is exact per component, so computed results are better compared by distance. Lengths near zero
 * are handled separately in normalized and Angle to avoid unstable divisions.
 */
#pragma once
#include <cmath>
#include <string>

namespace platform {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vec2 zero() { return {0, 0}; }
    static constexpr Vec2 one() { return {1, 1}; }

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vec2 normalized() const {
        float m = magnitude();
        // Lengths up to 1e-5 give the zero vector instead of a direction made of rounding noise.
        return m > 1e-5f ? Vec2{x / m, y / m} : Vec2{};
    }
    static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return a + (b - a) * t;
    }
    static Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    /// Unsigned angle in degrees; 0 when either vector is (nearly) zero.
    static float Angle(Vec2 a, Vec2 b) {
        // Double keeps the product of two squared lengths from overflowing or vanishing as it
        // could in float.
        double denom = std::sqrt(double(a.sqrMagnitude()) * double(b.sqrMagnitude()));
        if (denom < 1e-15) return 0.0f;
        double c = Dot(a, b) / denom;
        // Rounding can leave the cosine just outside -1 to 1, where acos returns NaN.
        c = c < -1 ? -1 : (c > 1 ? 1 : c);
        return static_cast<float>(std::acos(c)) * 57.29578f;
    }
    static Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
        Vec2 d = target - current;
        float m = d.magnitude();
        // The zero test still matters for a negative maxDelta, where the first test fails and the
        // division would be by zero. From (0, 0) to (3, 4) with maxDelta 2, m is 5 and the result
        // is (1.2, 1.6).
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
    std::string ToString() const;
};

// The member operator covers only vector * scalar; this adds scalar * vector.
inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

}  // namespace platform
