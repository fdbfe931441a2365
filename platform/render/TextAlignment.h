#pragma once

namespace platform {

/// Where a text sits in its box.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Which edges of its box an alignment holds to; neither edge of an axis means centred on it.
struct TextSides {
    bool left, right, upper, lower;
};

/// The enumeration runs row by row, upper to lower, left to right.
constexpr TextSides SidesOf(TextAlignment a) {
    int i = static_cast<int>(a);
    return {i % 3 == 0, i % 3 == 2, i / 3 == 0, i / 3 == 2};
}

}  // namespace platform
