#include "platform/sdl/NineSlice.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

/// A patch's corners as (left, bottom, right, top), for a rectangle along the axes.
struct Box {
    float x0, y0, x1, y1;
    bool operator==(const Box& o) const {
        auto near = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
        return near(x0, o.x0) && near(y0, o.y0) && near(x1, o.x1) && near(y1, o.y1);
    }
};
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.x0 << ", " << b.y0 << ", " << b.x1 << ", " << b.y1 << ")";
}
Box BoxOf(const Vec2 (&c)[4]) { return {c[0].x, c[0].y, c[2].x, c[2].y}; }

TEST(NineSliceTest, CornersKeepTheirSizeAndTheRestStretches) {
    // A 100 × 40 rectangle at (10, 20), borders 8 left, 4 bottom, 12 right, 6 top.
    const Vec2 rect[4] = {{10, 20}, {10, 60}, {110, 60}, {110, 20}};
    struct Case {
        const char* what;
        NineSlice::Sides borders;
        Box expected[9];
    } cases[] = {
        {"borders fit",
         {8, 4, 12, 6},
         {{10, 20, 18, 24}, {18, 20, 98, 24}, {98, 20, 110, 24},
          {10, 24, 18, 54}, {18, 24, 98, 54}, {98, 24, 110, 54},
          {10, 54, 18, 60}, {18, 54, 98, 60}, {98, 54, 110, 60}}},
        {"borders wider than the rectangle shrink alike",
         {150, 0, 50, 0},
         {{10, 20, 85, 20}, {85, 20, 85, 20}, {85, 20, 110, 20},
          {10, 20, 85, 60}, {85, 20, 85, 60}, {85, 20, 110, 60},
          {10, 60, 85, 60}, {85, 60, 85, 60}, {85, 60, 110, 60}}},
    };
    const NineSlice::Sides uv{0.25f, 0.125f, 0.5f, 0.25f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto patches = NineSlice::Cut(rect, c.borders, uv);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(BoxOf(patches[i].corners), c.expected[i]) << "patch " << i;
    }
    // The picture is cut at its own borders, whatever the rectangle's size.
    auto patches = NineSlice::Cut(rect, cases[0].borders, uv);
    EXPECT_EQ(BoxOf(patches[0].uvs), (Box{0, 0, 0.25f, 0.125f}));
    EXPECT_EQ(BoxOf(patches[4].uvs), (Box{0.25f, 0.125f, 0.5f, 0.75f}));
    EXPECT_EQ(BoxOf(patches[8].uvs), (Box{0.5f, 0.75f, 1, 1}));
}

TEST(NineSliceTest, ATurnedRectangleCutsAlongItsOwnSides) {
    // 100 wide, 40 high, turned a quarter anticlockwise: its bottom edge runs up the screen.
    const Vec2 rect[4] = {{50, 0}, {10, 0}, {10, 100}, {50, 100}};
    auto patches = NineSlice::Cut(rect, {8, 4, 12, 6}, {});
    const NineSlice::Patch& corner = patches[0];  // the bottom-left one
    EXPECT_NEAR(corner.corners[0].x, 50, 1e-4f);
    EXPECT_NEAR(corner.corners[0].y, 0, 1e-4f);
    EXPECT_NEAR(corner.corners[2].x, 46, 1e-4f) << "4 up its own bottom border";
    EXPECT_NEAR(corner.corners[2].y, 8, 1e-4f) << "8 along its own left border";
}

}  // namespace
}  // namespace platform
