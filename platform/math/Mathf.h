/*
 * Offers stateless scalar maths: rounding, clamping, interpolation, stepping and angle wrapping.
 * Lerp and InverseLerp limit their range through Clamp01, where a NaN fails both comparisons and
 * passes through unchanged. The integer conversions need a result that fits the return type,
 * because an out-of-range cast is undefined.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

/// Scalar helpers shared by the whole game.
struct Mathf {
    static constexpr float PI = 3.1415927f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 57.29578f;
    static constexpr float Epsilon = 1e-5f;

    /// Nearest whole number, halves to the even neighbour (0.5 → 0, 1.5 → 2, -2.5 → -2).
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    static int RoundToInt(double v) { return static_cast<int>(std::nearbyint(v)); }
    static int64_t RoundToLong(double v) { return static_cast<int64_t>(std::nearbyint(v)); }
    static float Round(float v) { return std::nearbyint(v); }
    static double Round(double v) { return std::nearbyint(v); }
    // The cast alone would truncate towards zero; floor first makes -1.5 give -2 instead of -1.
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // The equality test avoids dividing by zero. A descending range works too: a = 10, b = 0, v =
    // 2.5 gives -7.5 / -10 = 0.75.
    static float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    static bool Approximately(float a, float b) {
        // The tolerance is relative for large values and never below 8e-6: near 100 it is 1e-4,
        // while near 0 the fixed floor decides.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8.0f);
    }
    /// Angle wrapped into [0, 360).
    static float Repeat360(float degrees) {
        // fmod keeps the sign of its input, so -390 gives -30 here and 330 after the next step.
        float r = std::fmod(degrees, 360.0f);
        if (r < 0) r += 360.0f;
        // A tiny negative such as -1e-9 rounds to exactly 360 when 360 is added; it becomes 0 to
        // keep the upper end open.
        return r >= 360.0f ? 0.0f : r;
    }
};

}  // namespace platform
