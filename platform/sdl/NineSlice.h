#pragma once
#include <array>

#include "platform/math/Vec2.h"

namespace platform {

/// A sliced picture's nine parts: the corners keep their size, the edges stretch along their side
/// and the middle both ways. Where the rectangle is smaller than two borders, both shrink alike.
class NineSlice {
public:
    struct Sides {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    struct Patch {
        Vec2 corners[4];  // bottom-left, top-left, top-right, bottom-right
        Vec2 uvs[4];
    };

    /// The parts of a rectangle (its corners in that order; it may be turned), row by row from the
    /// bottom-left: borders are the kept edges in screen pixels, uvBorders the same edges as
    /// fractions of the picture.
    static std::array<Patch, 9> Cut(const Vec2 (&corners)[4], Sides borders, Sides uvBorders);
};

}  // namespace platform
