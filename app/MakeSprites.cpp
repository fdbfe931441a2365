// make-sprites ASSETS: draws the game's pictures and writes them as PNG files under the assets folder:
// sprites/ (coin, hand, HUD and settings icons) and features/ (the feature icons and tiles that
// GameConfig names). The art is ours: flat shapes from distance functions, so the output is the same
// on every machine, and the files are committed.
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

struct P {
    float x, y;
};
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(P a, float s) { return {a.x * s, a.y * s}; }
float Dot(P a, P b) { return a.x * b.x + a.y * b.y; }
float Len(P a) { return std::sqrt(Dot(a, a)); }
// The sign tells on which side of b the vector a lies; Triangle uses it for its inside test.
float Cross(P a, P b) { return a.x * b.y - a.y * b.x; }
constexpr float kPi = 3.14159265f;

struct Rgba {
    float r, g, b, a;
};
// Splits 0xRRGGBB into channels from 0 to 1 and takes the opacity separately: 0xffc628 gives about
// 1, 0.776 and 0.157.
constexpr Rgba Hex(uint32_t rgb, float a = 1) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
}

/// A distance function in the unit square (x right, y down): negative inside.
using Shape = std::function<float(P)>;

Shape Circle(P c, float r) {
    return [=](P p) { return Len(p - c) - r; };
}
Shape Box(P c, P half, float round = 0) {
    return [=](P p) {
        P q{std::fabs(p.x - c.x) - half.x + round, std::fabs(p.y - c.y) - half.y + round};
        P out{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        // The first term measures outside the shrunken core box, the second inside it; one of them
        // is zero at each point.
        return Len(out) + std::min(std::max(q.x, q.y), 0.0f) - round;
    };
}
Shape Capsule(P a, P b, float r) {
    return [=](P p) {
        P pa = p - a, ba = b - a;
        // Where along a-b the nearest point lies, from 0 to 1. The clamp is what rounds the ends,
        // and a must differ from b because their squared distance is the divisor.
        float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
        return Len(pa - ba * h) - r;
    };
}
Shape Triangle(P a, P b, P c) {
    return [=](P p) {
        P e0 = b - a, e1 = c - b, e2 = a - c;
        P v0 = p - a, v1 = p - b, v2 = p - c;
        // Each q is the offset from the nearest point of one side, clamped to that side just as in
        // Capsule.
        P q0 = v0 - e0 * std::clamp(Dot(v0, e0) / Dot(e0, e0), 0.0f, 1.0f);
        P q1 = v1 - e1 * std::clamp(Dot(v1, e1) / Dot(e1, e1), 0.0f, 1.0f);
        P q2 = v2 - e2 * std::clamp(Dot(v2, e2) / Dot(e2, e2), 0.0f, 1.0f);
        // The sign of the winding, so the corners may be given in either order.
        float s = Cross(e0, e2) < 0 ? -1.0f : 1.0f;
        // Squared lengths are enough to pick the nearest side, which leaves a single root for the
        // end.
        float d = std::min({Dot(q0, q0), Dot(q1, q1), Dot(q2, q2)});
        // Positive only when the point is on the inner side of all three edges.
        float inside = std::min({s * Cross(v0, e0), s * Cross(v1, e1), s * Cross(v2, e2)});
        return std::sqrt(d) * (inside > 0 ? -1.0f : 1.0f);
    };
}
/// Part of a ring of radius r and thickness t, from angle a0 to a1 (degrees, clockwise from +x).
Shape Arc(P c, float r, float t, float a0, float a1) {
    // The centres of the two round end caps, worked out once here rather than for each pixel.
    const P e0{c.x + r * std::cos(a0 * kPi / 180), c.y + r * std::sin(a0 * kPi / 180)};
    const P e1{c.x + r * std::cos(a1 * kPi / 180), c.y + r * std::sin(a1 * kPi / 180)};
    return [=](P p) {
        P d = p - c;
        // atan2 answers within -180 to 180, so the angle is lifted by full turns until it reaches
        // a0. For an arc from -60 to 210, -170 becomes 190 and is on the arc, while -90 becomes
        // 270 and falls in the gap.
        float a = std::atan2(d.y, d.x) * 180 / kPi;
        while (a < a0) a += 360;
        // Within the sweep the distance is that to the circle of radius r, less half the
        // thickness.
        if (a <= a1) return std::fabs(Len(d) - r) - t / 2;
        // Beyond the sweep the nearer end counts, as a disc as wide as the arc.
        return std::min(Len(p - e0), Len(p - e1)) - t / 2;
    };
}
Shape Union(std::vector<Shape> parts) {
    return [parts = std::move(parts)](P p) {
        // Larger than any distance in the unit square, so a union without parts covers nothing.
        float d = 1e9f;
        for (const auto& s : parts) d = std::min(d, s(p));
        return d;
    };
}
Shape Minus(Shape a, Shape b) {
    // Inside means inside a and outside b: depths of -0.1 in a and -0.05 in b give max(-0.1, 0.05)
    // = 0.05, which is outside.
    return [=](P p) { return std::max(a(p), -b(p)); };
}
Shape Grow(Shape a, float by) {
    // Lowering the distance moves the edge outwards by `by` unit lengths; Outlined gets its border
    // this way.
    return [=](P p) { return a(p) - by; };
}
Shape Star(P c, float outer, float inner) {
    std::vector<Shape> parts;
    auto at = [&](float deg, float r) { return P{c.x + r * std::cos(deg * kPi / 180), c.y + r * std::sin(deg * kPi / 180)}; };
    for (int i = 0; i < 5; ++i) {
        // Tips stand 72 degrees apart. The first is at -90, which is up because y grows downwards,
        // and the inner corners lie 36 degrees to either side of a tip.
        const float a = -90 + 72.0f * i;
        // Grown a little so the pieces overlap: no seam where they meet.
        parts.push_back(Grow(Triangle(at(a, outer), at(a + 36, inner), at(a - 36, inner)), 0.006f));
        // The tip triangles leave the middle open; this one fills its fifth of it, from the centre
        // to the same two inner corners.
        parts.push_back(Grow(Triangle(c, at(a + 36, inner), at(a - 36, inner)), 0.006f));
    }
    return Union(std::move(parts));
}

/// A square RGBA picture painted with shapes; a view places the unit square in it.
class Picture {
public:
    // Starts fully transparent. Paint weights the old colour by its alpha, so the black of an
    // untouched pixel never darkens what is drawn on it.
    explicit Picture(int size) : size_(size), px_(static_cast<size_t>(size) * size, Rgba{0, 0, 0, 0}) {}

    /// Later paints use the unit square mapped to [x, x + s] × [y, y + s] of this picture's unit square.
    void View(float x, float y, float s) { view_ = {x, y, s}; }
    // Views do not nest: each View call replaces the last one, and this goes back to the whole
    // picture, not to an earlier view.
    void ResetView() { view_ = {0, 0, 1}; }

    // Asks the shape for its distance at every pixel centre, turns that into a soft edge one pixel
    // wide, and blends the colour over what is there. Later paints therefore lie on top, and the
    // order of calls in the drawings matters.
    void Paint(const Shape& shape, Rgba color) {
        for (int y = 0; y < size_; ++y)
            for (int x = 0; x < size_; ++x) {
                // Takes the pixel centre into the shape's own square: at size 128, x = 63 is 0.496
                // of the picture, and a view at 0.25 with scale 0.5 makes it 0.492.
                P u{((x + 0.5f) / size_ - view_[0]) / view_[2], ((y + 0.5f) / size_ - view_[1]) / view_[2]};
                float d = shape(u) * view_[2] * size_;  // in pixels
                // Full cover from half a pixel inside, half on the edge, none from half a pixel
                // outside. Since d is in pixels, edges are equally sharp at each size and view.
                float cover = std::clamp(0.5f - d, 0.0f, 1.0f) * color.a;
                if (cover <= 0) continue;
                Rgba& dst = px_[static_cast<size_t>(y) * size_ + x];
                // Two half-opaque layers give 0.5 + 0.5 * 0.5 = 0.75.
                float a = cover + dst.a * (1 - cover);
                if (a <= 0) continue;
                // Colours are stored without alpha multiplied in, hence the division: a
                // half-covered first paint keeps its full colour and only its alpha is 0.5.
                dst.r = (color.r * cover + dst.r * dst.a * (1 - cover)) / a;
                dst.g = (color.g * cover + dst.g * dst.a * (1 - cover)) / a;
                dst.b = (color.b * cover + dst.b * dst.a * (1 - cover)) / a;
                dst.a = a;
            }
    }
    /// The shape with a dark edge of `edge` (unit lengths) around it.
    void Outlined(const Shape& shape, Rgba fill, Rgba edgeColor, float edge) {
        // A see-through fill gets an edge ring only, so what lies below shows through it.
        Paint(fill.a < 1 ? Minus(Grow(shape, edge), shape) : Grow(shape, edge), edgeColor);
        // Goes on after the edge, covering the inner part of the grown shape, so an opaque drawing
        // shows just the band outside its outline. The whole is `edge` larger than the shape on
        // each side.
        Paint(shape, fill);
    }

    bool WritePng(const std::string& path) const {
        // The uncompressed image: each row is one filter byte and then 4 bytes a pixel, so a
        // picture of size 128 takes 128 * 513 = 65664 bytes.
        std::vector<unsigned char> raw;
        raw.reserve(static_cast<size_t>(size_) * (size_ * 4 + 1));
        for (int y = 0; y < size_; ++y) {
            raw.push_back(0);  // no filter
            for (int x = 0; x < size_; ++x) {
                const Rgba& c = px_[static_cast<size_t>(y) * size_ + x];
                for (float v : {c.r, c.g, c.b, c.a}) raw.push_back(static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)));
            }
        }
        // Goes into compress2 as the room available and comes back as the length used, which is
        // why the buffer is cut down afterwards.
        uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
        std::vector<unsigned char> packed(packedSize);
        // A failure here returns before the file is opened, so an existing picture is left as it
        // was.
        if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) return false;
        packed.resize(packedSize);

        std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        // PNG stores its numbers with the high byte first: 128 becomes 0, 0, 0, 128.
        auto be32 = [](std::vector<unsigned char>& v, uint32_t n) {
            for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<unsigned char>(n >> s));
        };
        // The length counts the data alone, while the checksum covers type and data, so the two
        // are joined in `body` first. For IHDR the length is 13 and the checksum runs over 17
        // bytes.
        auto chunk = [&](const char* type, const std::vector<unsigned char>& data) {
            be32(out, static_cast<uint32_t>(data.size()));
            std::vector<unsigned char> body(type, type + 4);
            body.insert(body.end(), data.begin(), data.end());
            out.insert(out.end(), body.begin(), body.end());
            be32(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
        };
        std::vector<unsigned char> ihdr;
        be32(ihdr, static_cast<uint32_t>(size_));
        be32(ihdr, static_cast<uint32_t>(size_));
        ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA
        chunk("IHDR", ihdr);
        chunk("IDAT", packed);
        chunk("IEND", {});
        // Binary mode matters: on platforms that translate line ends, text mode would alter bytes
        // of the compressed data.
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return false;
        const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
        // The close comes first in the condition so that it also happens after a short write. Its
        // own result counts too, because buffered bytes may only reach the disk then.
        return std::fclose(f) == 0 && ok;
    }

private:
    int size_;
    // Row by row from the top, with alpha kept apart from the colour, as PNG expects it.
    std::vector<Rgba> px_;
    // Left, top and scale of the current view; Paint divides by the scale, so it must not be zero.
    std::array<float, 3> view_{0, 0, 1};
};

// ---- The palette ----
constexpr Rgba kInk = Hex(0x3c2f3e);
constexpr Rgba kWhite = Hex(0xffffff);
constexpr Rgba kGold = Hex(0xffc628);
constexpr Rgba kGoldDark = Hex(0xd9921a);
constexpr Rgba kGoldEdge = Hex(0x8a5a12);
constexpr Rgba kSkin = Hex(0xffdcb4);
constexpr Rgba kSkinEdge = Hex(0x6e4630);
constexpr Rgba kBlue = Hex(0x4a8fe0);
constexpr Rgba kBlueDark = Hex(0x2c5f9e);
constexpr Rgba kRed = Hex(0xe65c52);
constexpr Rgba kPurple = Hex(0x9268e0);
// An alpha below 1 makes Outlined draw a ring instead of a filled edge, so whatever is under the
// ice stays visible.
constexpr Rgba kIce = Hex(0xbfe8ff, 0.55f);
constexpr Rgba kIceEdge = Hex(0x6fb6e0);
constexpr Rgba kCell = Hex(0xf3e3c8);
constexpr Rgba kCellEdge = Hex(0xb08a62);
constexpr Rgba kGrey = Hex(0x7a7a86);

// ---- Drawings in the unit square ----

void Coin(Picture& p) {
    // The radius and the edge reach 0.48, which keeps the coin inside the square.
    p.Outlined(Circle({0.5f, 0.5f}, 0.44f), kGold, kGoldEdge, 0.04f);
    // A sweep from -180 to 180 takes in every angle and makes a closed ring.
    p.Paint(Arc({0.5f, 0.5f}, 0.33f, 0.045f, -180, 180), kGoldDark);
    // Centred at 0.52 because a star reaches further up than down: its tips span about 0.30 to
    // 0.70, even around the middle of the coin.
    p.Paint(Star({0.5f, 0.52f}, 0.22f, 0.095f), kGoldDark);
    p.Paint(Circle({0.34f, 0.3f}, 0.07f), Hex(0xffffff, 0.55f));
}

void Hand(Picture& p) {
    // The parts are joined before the outline is drawn; outlined one by one, they would show edges
    // where they meet.
    Shape hand = Union({
        Capsule({0.47f, 0.14f}, {0.47f, 0.55f}, 0.085f),   // the pointing finger
        Box({0.56f, 0.66f}, {0.21f, 0.17f}, 0.1f),         // palm and the folded fingers
        Capsule({0.33f, 0.66f}, {0.24f, 0.52f}, 0.07f),    // thumb
    });
    p.Outlined(hand, kSkin, kSkinEdge, 0.03f);
    for (float x : {0.6f, 0.7f}) p.Paint(Capsule({x, 0.56f}, {x, 0.62f}, 0.012f), kSkinEdge);
    // The cuff is painted last to cover the lower edge of the palm.
    p.Outlined(Box({0.58f, 0.9f}, {0.2f, 0.07f}, 0.03f), kBlue, kBlueDark, 0.02f);
}

/// A round button face.
void ButtonFace(Picture& p, Rgba face, Rgba edge) {
    // The shadow sits lower than the face and ends at 0.99 against the 0.98 of the face's edge, so
    // it only peeps out at the bottom.
    p.Paint(Circle({0.5f, 0.53f}, 0.46f), Hex(0x000000, 0.25f));
    p.Outlined(Circle({0.5f, 0.5f}, 0.44f), face, edge, 0.04f);
}

void Reload(Picture& p) {
    ButtonFace(p, kBlue, kWhite);
    // Runs clockwise from the upper right through the bottom to the upper left, leaving a gap of
    // 90 degrees at the top.
    p.Paint(Arc({0.5f, 0.5f}, 0.22f, 0.085f, -60, 210), kWhite);
    // The arrowhead covers the start of the arc, which is at about (0.61, 0.31).
    p.Paint(Triangle({0.74f, 0.14f}, {0.78f, 0.42f}, {0.53f, 0.3f}), kWhite);
}

void Settings(Picture& p) {
    ButtonFace(p, Hex(0x6c7aa0), kWhite);
    std::vector<Shape> gear{Circle({0.5f, 0.5f}, 0.2f)};
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4;
        // Each tooth is a bar from the centre that ends at 0.27 + 0.055 = 0.325, or 0.125 beyond
        // the hub.
        gear.push_back(Capsule({0.5f, 0.5f}, {0.5f + 0.27f * std::cos(a), 0.5f + 0.27f * std::sin(a)}, 0.055f));
    }
    // The hole is cut from the finished union, since all the teeth run through the centre and
    // would fill it again.
    p.Paint(Minus(Union(std::move(gear)), Circle({0.5f, 0.5f}, 0.09f)), kWhite);
}

void Clock(Picture& p) {
    p.Outlined(Circle({0.5f, 0.5f}, 0.38f), kWhite, kInk, 0.06f);
    p.Paint(Capsule({0.5f, 0.5f}, {0.5f, 0.26f}, 0.045f), kInk);
    p.Paint(Capsule({0.5f, 0.5f}, {0.68f, 0.56f}, 0.045f), kInk);
    p.Paint(Capsule({0.5f, 0.04f}, {0.5f, 0.1f}, 0.06f), kInk);
}

/// A train car seen from the side, in a box of the unit square.
void Car(Picture& p, Rgba body, Rgba edge) {
    p.Outlined(Box({0.5f, 0.47f}, {0.4f, 0.22f}, 0.07f), body, edge, 0.035f);
    for (float x : {0.3f, 0.5f, 0.7f}) p.Paint(Box({x, 0.42f}, {0.065f, 0.08f}, 0.02f), Hex(0xe9f5ff));
    p.Paint(Box({0.5f, 0.6f}, {0.4f, 0.025f}), edge);
    // Painted after the body, so the wheels overlap its lower edge.
    for (float x : {0.28f, 0.72f}) p.Outlined(Circle({x, 0.74f}, 0.09f), Hex(0x4a4a55), kInk, 0.025f);
}

void Lose(Picture& p) {
    p.Paint(Circle({0.5f, 0.53f}, 0.44f), Hex(0x000000, 0.2f));
    p.Outlined(Circle({0.5f, 0.5f}, 0.42f), kRed, kWhite, 0.04f);
    p.Paint(Capsule({0.5f, 0.24f}, {0.5f, 0.56f}, 0.065f), kWhite);
    p.Paint(Circle({0.5f, 0.73f}, 0.07f), kWhite);
}

void Music(Picture& p) {
    Shape note = Union({
        Circle({0.32f, 0.74f}, 0.11f), Circle({0.7f, 0.66f}, 0.11f),
        Capsule({0.41f, 0.74f}, {0.41f, 0.24f}, 0.04f), Capsule({0.79f, 0.66f}, {0.79f, 0.16f}, 0.04f),
        Capsule({0.41f, 0.24f}, {0.79f, 0.16f}, 0.07f),
    });
    p.Paint(note, kPurple);
}

void Sound(Picture& p) {
    Shape speaker = Union({Box({0.25f, 0.5f}, {0.1f, 0.13f}, 0.02f),
                           Triangle({0.22f, 0.5f}, {0.55f, 0.18f}, {0.55f, 0.82f})});
    p.Paint(speaker, kBlue);
    // Both arcs open to the right from a centre near the wide side of the cone.
    p.Paint(Arc({0.52f, 0.5f}, 0.17f, 0.06f, -45, 45), kBlue);
    p.Paint(Arc({0.52f, 0.5f}, 0.31f, 0.06f, -45, 45), kBlue);
}

void Vibration(Picture& p) {
    p.Outlined(Box({0.5f, 0.5f}, {0.17f, 0.32f}, 0.05f), Hex(0xdfe8f5), kInk, 0.04f);
    p.Paint(Circle({0.5f, 0.74f}, 0.03f), kInk);
    for (float s : {-1.0f, 1.0f}) {
        // s mirrors the zigzag: x is 0.21 or 0.79 and w points away from the phone, so both sides
        // bulge outwards, to 0.15 and 0.85.
        const float x = 0.5f + s * 0.29f, w = s * 0.06f;
        p.Paint(Union({Capsule({x, 0.3f}, {x + w, 0.4f}, 0.025f), Capsule({x + w, 0.4f}, {x, 0.5f}, 0.025f),
                       Capsule({x, 0.5f}, {x + w, 0.6f}, 0.025f), Capsule({x + w, 0.6f}, {x, 0.7f}, 0.025f)}),
                kRed);
    }
}

/// A counter bubble with a 3 drawn in segments, as the board's ice and portal counters look.
void Count(Picture& p) {
    p.Outlined(Box({0.5f, 0.5f}, {0.36f, 0.36f}, 0.1f), kWhite, kInk, 0.05f);
    // Left and right columns, the three rows, and half the stroke's width. Three bars and the two
    // right-hand strokes make the digit.
    const float l = 0.38f, r = 0.62f, t = 0.28f, m = 0.5f, b = 0.72f, w = 0.045f;
    p.Paint(Union({Capsule({l, t}, {r, t}, w), Capsule({l + 0.04f, m}, {r, m}, w), Capsule({l, b}, {r, b}, w),
                   Capsule({r, t}, {r, m}, w), Capsule({r, m}, {r, b}, w)}),
            kInk);
}

/// A passenger: a head over a rounded body.
void Passenger(Picture& p, Rgba body, Rgba edge) {
    // The head ends at 0.44 and the body begins at 0.48; the 0.04 edge fills that gap and joins
    // them.
    p.Outlined(Union({Circle({0.5f, 0.3f}, 0.14f), Box({0.5f, 0.68f}, {0.2f, 0.2f}, 0.12f)}), body, edge, 0.04f);
    p.Paint(Circle({0.45f, 0.26f}, 0.035f), Hex(0xffffff, 0.6f));
}

void IceBlock(Picture& p) {
    p.Outlined(Box({0.5f, 0.5f}, {0.4f, 0.4f}, 0.08f), kIce, kIceEdge, 0.03f);
    p.Paint(Capsule({0.2f, 0.25f}, {0.34f, 0.16f}, 0.03f), Hex(0xffffff, 0.8f));
    p.Paint(Capsule({0.66f, 0.84f}, {0.8f, 0.74f}, 0.025f), Hex(0xffffff, 0.6f));
}

void Question(Picture& p, Rgba color) {
    p.Paint(Arc({0.5f, 0.36f}, 0.13f, 0.07f, -200, 60), color);
    // The stem picks up where the arc ends, at about (0.565, 0.473).
    p.Paint(Capsule({0.56f, 0.47f}, {0.5f, 0.56f}, 0.035f), color);
    p.Paint(Circle({0.5f, 0.7f}, 0.045f), color);
}

void Portal(Picture& p) {
    p.Paint(Circle({0.5f, 0.5f}, 0.44f), Hex(0x3a2470));
    for (int i = 0; i < 3; ++i) {
        // Radii 0.14, 0.24 and 0.34, each arc turned 70 degrees on from the last and open for 110,
        // which gives the swirl.
        const float r = 0.14f + 0.1f * i, a = i * 70.0f;
        p.Paint(Arc({0.5f, 0.5f}, r, 0.045f, a, a + 250), Hex(i % 2 ? 0xc8a8ff : 0x9268e0));
    }
}

/// The board element's picture: a board cell with the element on it.
template <class Draw>
void Tile(Picture& p, Draw element) {
    p.Outlined(Box({0.5f, 0.5f}, {0.44f, 0.44f}, 0.08f), kCell, kCellEdge, 0.03f);
    // Four squares of 0.34 with a gap of 0.06 between them, inside the outlined cell.
    for (float x : {0.3f, 0.7f})
        for (float y : {0.3f, 0.7f}) p.Paint(Box({x, y}, {0.17f, 0.17f}, 0.04f), Hex(0xe6d1ae));
    p.View(0.14f, 0.14f, 0.72f);
    element(p);
    p.ResetView();
}

// The name is a path below the assets folder without ".png", and the size is the side in pixels.
struct Sprite {
    const char* name;
    int size;
    std::function<void(Picture&)> draw;
};

void IcePassenger(Picture& p) {
    p.View(0.15f, 0.12f, 0.7f);
    Passenger(p, kBlue, kBlueDark);
    p.ResetView();
    // Comes after the reset, so the block takes the full square and encloses the smaller
    // passenger, who shows through it.
    IceBlock(p);
}
void HiddenPassenger(Picture& p) {
    Passenger(p, kGrey, kInk);
    // The mark gets half the square and is painted over the grey figure.
    p.View(0.25f, 0.3f, 0.5f);
    Question(p, kWhite);
    p.ResetView();
}
void IceTrain(Picture& p) {
    Car(p, kRed, Hex(0x7a2a24));
    IceBlock(p);
}
void PortalPassenger(Picture& p) {
    // The portal has to come first, since it is opaque and would hide the figure.
    Portal(p);
    p.View(0.25f, 0.22f, 0.5f);
    Passenger(p, Hex(0xffc628), kGoldEdge);
    p.ResetView();
}
void PortalTrain(Picture& p) {
    Portal(p);
    p.View(0.2f, 0.22f, 0.6f);
    Car(p, kBlue, kBlueDark);
    p.ResetView();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-sprites ASSETS (writes ASSETS/sprites and ASSETS/features)\n");
        return 2;
    }
    const std::string dir = argv[1];
    // WritePng does not create folders. Existing ones are fine, and missing parents are made as
    // well.
    for (const char* sub : {"/sprites", "/features"}) std::filesystem::create_directories(dir + sub);
    const std::vector<Sprite> sprites = {
        {"sprites/coin", 128, Coin},
        {"sprites/hand", 160, Hand},
        {"sprites/icon_reload", 128, Reload},
        {"sprites/icon_settings", 128, Settings},
        {"sprites/icon_clock", 96, Clock},
        {"sprites/icon_car", 96, [](Picture& p) { Car(p, kRed, Hex(0x7a2a24)); }},
        {"sprites/icon_lose", 256, Lose},
        {"sprites/icon_music", 96, Music},
        {"sprites/icon_sound", 96, Sound},
        {"sprites/icon_vibration", 96, Vibration},
        {"sprites/icon_count", 96, Count},
        {"features/ice_passenger_icon", 128, IcePassenger},
        {"features/ice_passenger_tile", 256, [](Picture& p) { Tile(p, IcePassenger); }},
        {"features/hidden_passenger_icon", 128, HiddenPassenger},
        {"features/hidden_passenger_tile", 256, [](Picture& p) { Tile(p, HiddenPassenger); }},
        {"features/ice_train_icon", 128, IceTrain},
        {"features/ice_train_tile", 256, [](Picture& p) { Tile(p, IceTrain); }},
        {"features/portal_passenger_icon", 128, PortalPassenger},
        {"features/portal_passenger_tile", 256, [](Picture& p) { Tile(p, PortalPassenger); }},
        {"features/portal_train_icon", 128, PortalTrain},
        {"features/portal_train_tile", 256, [](Picture& p) { Tile(p, PortalTrain); }},
    };
    for (const Sprite& s : sprites) {
        // A new picture for each sprite, so neither pixels nor a view carry over.
        Picture picture(s.size);
        s.draw(picture);
        const std::string path = dir + "/" + s.name + ".png";
        // The first failure ends the run with 1; the pictures written before it remain.
        if (!picture.WritePng(path)) {
            std::fprintf(stderr, "make-sprites: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    std::printf("make-sprites: %zu pictures in %s\n", sprites.size(), dir.c_str());
    return 0;
}
