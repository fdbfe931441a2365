/*
 * Checks that PaintContext gives the same picture whether it writes into the target's pixels or
 * goes through SDL's renderer, and that textures land on the right pixels. The first test draws
 * each list of fills both ways on fresh targets and compares every pixel. The second draws a tiny
 * texture with known texels and reads them back, upright and mirrored. Drawing happens between
 * Begin and End, and pixels are read after End. Corners are given with y up, while At counts rows
 * from the top.
 */
#include "platform/sdl/PaintContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/OffscreenTarget.h"

namespace platform {
namespace {

/// One opaque upright rectangle, engine pixels (left, bottom, right, top).
struct Fill {
    float x0, y0, x1, y1;
    Color color;
};

/// What a sequence of fills leaves in a 40 × 30 picture, drawn through SDL's renderer or, when
/// direct, written into the picture's pixels.
std::vector<OffscreenTarget::Pixel> Drawn(const std::vector<Fill>& fills, bool direct) {
    constexpr int w = 40, h = 30;
    OffscreenTarget target(w, h);
    EXPECT_TRUE(target.ok());
    FontLibrary fonts;
    // The surface selects the path: with one, fills may be written straight into its pixels; with
    // nullptr, they go through the renderer.
    PaintContext ctx(target.renderer(), fonts, direct ? target.surface() : nullptr);
    ctx.Begin(w, h, {40, 60, 90, 255});
    for (const Fill& f : fills) {
        // Corners run bottom-left, top-left, top-right, bottom-right, the order the texture
        // coordinates further down follow too.
        const Vec2 quad[4] = {{f.x0, f.y0}, {f.x0, f.y1}, {f.x1, f.y1}, {f.x1, f.y0}};
        ctx.Polygon(quad, f.color);
    }
    // SDL's renderer may hold draw commands back in a batch, so the pixels are read only once the
    // frame has ended.
    ctx.End();
    std::vector<OffscreenTarget::Pixel> pixels;
    // Row by row from the top, so pixel (x, y) has index y * 40 + x.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.push_back(target.At(x, y));
    return pixels;
}

TEST(PaintContextTest, FillsWrittenIntoThePictureLandOnTheSamePixelsAsSdlsOwn) {
    const Color red = Color::red(), green = Color::green(), grey = Color::FromBytes(200, 190, 180);
    struct Case {
        std::string what;
        std::vector<Fill> fills;
    } cases[] = {
        {"on whole pixels", {{5, 5, 15, 12, red}}},
        {"on fractions of pixels", {{3.3f, 4.7f, 17.6f, 20.2f, red}, {10.5f, 0.5f, 10.9f, 29.5f, green}}},
        {"thinner than a pixel", {{7.2f, 3, 7.5f, 20, red}, {2, 9.1f, 30, 9.4f, green}}},
        {"past the edges", {{-6.5f, -3.2f, 8.4f, 12.7f, red}, {30.2f, 20.6f, 55, 44, green}}},
        {"wholly outside", {{-20, 5, -2, 9, red}, {5, 31.5f, 9, 40, green}}},
        {"over the whole picture first, then on it",
         {{-100, -100, 140, 130, grey}, {12.4f, 6.6f, 20.1f, 18.9f, red}}},
        {"over the whole picture after another", {{1, 1, 5, 5, red}, {-1.5f, -1.5f, 41.5f, 31.5f, grey}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto direct = Drawn(c.fills, true), sdl = Drawn(c.fills, false);
        ASSERT_EQ(direct.size(), sdl.size());
        for (size_t i = 0; i < direct.size(); ++i)
            if (!(direct[i] == sdl[i])) {
                // Turns the index back into a position with the 40 of Drawn's width: index 85
                // reads as 5,2. One report per case is enough, since a shifted edge would differ
                // in many pixels.
                ADD_FAILURE() << "first different pixel at " << i % 40 << "," << i / 40;
                break;
            }
    }
}

TEST(PaintContextTest, AnUprightWholePictureLandsTexelForTexelTintedAndAMirroredOneTurnsAround) {
    // A 4 x 2 picture, each texel its own colour, on a 20 x 10 screen.
    constexpr int w = 20, h = 10;
    OffscreenTarget target(w, h);
    ASSERT_TRUE(target.ok());
    FontLibrary fonts;
    PaintContext ctx(target.renderer(), fonts, target.surface());
    const Uint8 texels[2][4][4] = {{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}},
                                   {{0, 255, 255, 255}, {255, 0, 255, 255}, {255, 255, 255, 255}, {10, 20, 30, 255}}};
    SDL_Texture* tex = SDL_CreateTexture(target.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 4, 2);
    ASSERT_NE(tex, nullptr);
    // The pitch of 16 is 4 texels of 4 bytes. RGBA32 means the bytes lie in the order r, g, b, a
    // on any machine, so the table can be passed as it is.
    SDL_UpdateTexture(tex, nullptr, texels, 16);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    const PaintContext::Texture picture{tex, 4, 2};
    // The expected pixel: each channel scaled by k and rounded, so 30 under the grey tint gives 30
    // * 128 / 255 = 15. Alpha stays 255 because both texels and tints are opaque.
    auto texel = [&](int row, int col, float k) {
        const Uint8* t = texels[row][col];
        auto m = [k](Uint8 v) { return static_cast<uint8_t>(std::lround(v * k)); };
        return OffscreenTarget::Pixel{m(t[0]), m(t[1]), m(t[2]), 255};
    };
    struct Case {
        std::string what;
        Color tint;
        float k;  // what the tint leaves of each channel
    } cases[] = {{"untinted", Color::white(), 1}, {"tinted grey", Color::FromBytes(128, 128, 128), 128.0f / 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ctx.Begin(w, h, {0, 0, 0, 255});
        // Bottom-left corner at (3, 6) in engine pixels: rows 2 … 3 from the top, columns 3 … 6.
        const Vec2 quad[4] = {{3, 6}, {3, 8}, {7, 8}, {7, 6}};
        // The quad is 4 by 2 pixels, one per texel. Its top edge at y = 8 is row 10 - 8 = 2 from
        // the top.
        ctx.Quad(quad, c.tint, &picture);
        ctx.End();
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 4; ++col) {
                const auto got = target.At(3 + col, 2 + row), want = texel(row, col, c.k);
                // One step of tolerance, as the tint's product may be rounded differently from
                // lround.
                EXPECT_NEAR(got.r, want.r, 1) << col << "," << row;
                EXPECT_NEAR(got.g, want.g, 1) << col << "," << row;
                EXPECT_NEAR(got.b, want.b, 1) << col << "," << row;
            }
        // The pixels just left and right of columns 3 to 6 must keep the background, which catches
        // a picture drawn one pixel too wide.
        EXPECT_EQ(target.At(2, 2), (OffscreenTarget::Pixel{0, 0, 0, 255}));
        EXPECT_EQ(target.At(7, 3), (OffscreenTarget::Pixel{0, 0, 0, 255}));
    }
    // Left and right swapped, at five screen pixels a texel: the picture's first column lands on the right.
    ctx.Begin(w, h, {0, 0, 0, 255});
    const Vec2 mirrored[4] = {{20, 0}, {20, 10}, {0, 10}, {0, 0}};
    // v = 1 goes with the top corners, so the texture's first row is shown at the top.
    static const Vec2 kUvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    ctx.Polygon(mirrored, Color::white(), &picture, kUvs);
    ctx.End();
    // Each texel covers 5 by 5 pixels. Column 17 lies in the rightmost block, which shows texel
    // column 0 when mirrored, and row 2 in the upper one.
    EXPECT_EQ(target.At(17, 2), texel(0, 0, 1));
    EXPECT_EQ(target.At(2, 7), texel(1, 3, 1));
    // Must happen while the renderer is alive: SDL frees a renderer's textures along with it.
    SDL_DestroyTexture(tex);
}

}  // namespace
}  // namespace platform
