#pragma once

/// A float range for authored random values.
struct MinMaxFloat {
    float min = 0;
    float max = 0;

    MinMaxFloat() = default;
    MinMaxFloat(float min, float max) : min(min), max(max) {}

    /// Uniform in [min, max], both ends included, from the shared generator.
    float RandomValue() const;
    float Average() const { return (min + max) * 0.5f; }
    float Clamp(float value) const;
};
