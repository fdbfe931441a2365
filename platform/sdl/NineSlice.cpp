/*
 * Turns border widths into a four-by-four grid of cut points, once for the rectangle and once for
 * the picture, and pairs them into nine quads.
 */
#include "platform/sdl/NineSlice.h"


namespace platform {

std::array<NineSlice::Patch, 9> NineSlice::Cut(const Vec2 (&c)[4], Sides b, Sides uv) {
    const Vec2 right = c[3] - c[0], up = c[1] - c[0];
    const float w = right.magnitude(), h = up.magnitude();
    // Borders of 30 and 10 in a width of 20 are scaled by 20 / 40 to 15 and 5, so the cuts never
    // cross.
    auto fit = [](float& lo, float& hi, float size) {
        const float both = lo + hi;
        if (both > size && both > 0) {
            lo *= size / both;
            hi *= size / both;
        }
    };
    fit(b.left, b.right, w);
    fit(b.bottom, b.top, h);
    // The cuts as fractions of the rectangle and of the picture.
    const float xs[4] = {0, w > 0 ? b.left / w : 0, w > 0 ? 1 - b.right / w : 1, 1};
    // A zero height puts the cuts at 0, 0, 1, 1 and avoids the division.
    const float ys[4] = {0, h > 0 ? b.bottom / h : 0, h > 0 ? 1 - b.top / h : 1, 1};
    const float us[4] = {0, uv.left, 1 - uv.right, 1};
    const float vs[4] = {0, uv.bottom, 1 - uv.top, 1};
    auto at = [&](float x, float y) { return c[0] + right * x + up * y; };
    std::array<Patch, 9> out;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Patch& p = out[row * 3 + col];
            // Patch 0 takes columns 0, 0, 1, 1 and rows 0, 1, 1, 0, which gives the corner order
            // of Patch.
            const int cols[4] = {col, col, col + 1, col + 1}, rows[4] = {row, row + 1, row + 1, row};
            for (int k = 0; k < 4; ++k) {
                p.corners[k] = at(xs[cols[k]], ys[rows[k]]);
                p.uvs[k] = {us[cols[k]], vs[rows[k]]};
            }
        }
    return out;
}

}  // namespace platform
