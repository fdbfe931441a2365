#pragma once
#include <cstdint>

/// A whole-number range for authored random values; the upper bound is exclusive.
struct MinMaxInt {
    int32_t min = 0;
    int32_t max = 0;

    MinMaxInt() = default;
    MinMaxInt(int32_t min, int32_t max) : min(min), max(max) {}

    /// Uniform in [min, max) from the shared generator; min when the range is empty (max <= min).
    int32_t RandomValue() const;
    /// (min + max) / 2 truncated towards zero; never overflows.
    int32_t Average() const;
    int32_t Clamp(int32_t value) const;
};
