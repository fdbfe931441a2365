/*
 * Paints the world as flat screen polygons, pictures and text, with the drawing order deciding
 * what covers what. Draw picks the components the camera's mask lets through, sorts them from far
 * to near and hands them on one by one, renderers first and texts after. DrawRenderer turns a
 * transform into a Frame, bends it by an animator's pose, and then either lays a picture with
 * DrawArt or builds world-space faces for PaintFace. Projector does the camera work for all of
 * them and is rebuilt from the camera in each method, so no state is kept between calls.
 */
#include "platform/sdl/WorldPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quat.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/sdl/PaintSurface.h"
#include "platform/sdl/WorldArt.h"

namespace platform {
namespace {

// Corners of a cylinder's cap or a disc, one every 15 degrees. The cylinder's side strips index
// the same corners, so caps and strips must share this count.
constexpr int kRoundSegments = 24;
constexpr float kRimPixels = 1.5f;
// Faces smaller than this (pixels across) get no rim: it would swallow them.
constexpr float kRimMinSize = 8;
// Scale of the second material's panel about the face's centre: a face 100 pixels wide gets a
// panel 55 wide.
constexpr float kInnerPanel = 0.55f;

/// An object's local → world map as origin plus axes (the transform chain is affine).
struct Frame {
    // The axes are not unit length: they carry the scale and skew of the whole parent chain. With
    // an x scale of 2, local x 0.5 lands one world unit from the origin.
    Vec3 origin, x, y, z;
    explicit Frame(const Transform& t) {
        origin = t.TransformPoint(Vec3::zero());
        x = t.TransformPoint(Vec3::right()) - origin;
        y = t.TransformPoint(Vec3::up()) - origin;
        z = t.TransformPoint(Vec3::forward()) - origin;
    }
    Vec3 Point(Vec3 l) const { return origin + x * l.x + y * l.y + z * l.z; }
    // Leaves the origin out, for directions and offsets. The result keeps the axes' scale, so a
    // normal sent through here is not unit length.
    Vec3 Vector(Vec3 l) const { return x * l.x + y * l.y + z * l.z; }
};

/// Projects world points for one camera; points behind the near plane make a face unfit to draw.
struct Projector {
    // Held by reference while the fields below are copies, so a projector must not outlive its
    // camera or be kept after the camera moves.
    const Camera& camera;
    Vec3 position, forward;
    bool orthographic;
    float nearPlane;

    explicit Projector(const Camera& c)
        : camera(c),
          position(c.transform().position()),
          forward(c.transform().forward()),
          orthographic(c.orthographic()),
          nearPlane(c.nearClipPlane()) {}

    bool Project(Vec3 world, Vec2& screen) const {
        Vec3 s = camera.WorldToScreenPoint(world);
        screen = {s.x, s.y};
        // The screen point is written even when this is false, so callers must test the result.
        // Half the near distance leaves some slack: with a near plane of 0.3, points deeper than
        // 0.15 still pass.
        return orthographic || s.z > nearPlane * 0.5f;
    }
    /// Whether a face with this outward normal at this point turns towards the camera.
    bool Faces(Vec3 normal, Vec3 at) const {
        // Orthographic rays are parallel, so the point does not matter; in perspective the same
        // normal can face the eye at one place and turn away at another.
        Vec3 toEye = orthographic ? forward * -1.0f : position - at;
        // Scaling the limit by both lengths makes it a bound on the cosine, whatever the object's
        // scale. Edge-on faces and zero normals fail.
        return Vec3::Dot(normal, toEye) > 1e-4f * normal.magnitude() * toEye.magnitude();
    }
    float Depth(Vec3 world) const { return Vec3::Dot(world - position, forward); }
};

Color Shade(Color c, Vec3 normal) {
    Vec3 n = normal.normalized();
    float light = 0.62f + 0.38f * std::max(0.0f, n.y) + 0.08f * n.x;
    light = std::clamp(light, 0.0f, 1.0f);
    return {c.r * light, c.g * light, c.b * light, c.a};
}

// A darker line would not show on a dark colour, so those are lightened instead: grey 0.5 gives a
// rim of 0.31, grey 0.1 one of about 0.42.
Color Rim(Color c) {
    float luminance = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    float k = luminance > 0.25f ? 0.62f : 1.0f;
    Color dark{c.r * k, c.g * k, c.b * k, c.a};
    return luminance > 0.25f ? dark : Color::Lerp(c, Color::white().WithAlpha(c.a), 0.35f);
}

/// A chevron mark in the colour's contrast.
Color Mark(Color c) {
    // Going only 60% of the way keeps some of the body's tint: grey 0.8 gives a mark near 0.38,
    // grey 0.2 one of 0.68.
    float luminance = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    Color target = luminance > 0.45f ? Color(0.1f, 0.1f, 0.12f, c.a) : Color(1, 1, 1, c.a);
    return Color::Lerp(c, target, 0.6f);
}

// The shorter side of the points' upright bounding box, so a sliver of 200 by 5 pixels counts as
// 5. Needs at least one point.
float Extent(std::span<const Vec2> pts) {
    float minX = pts[0].x, maxX = minX, minY = pts[0].y, maxY = minY;
    for (Vec2 p : pts) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return std::min(maxX - minX, maxY - minY);
}

/// One flat face: its world corners, outward normal and whether it has a rim and a panel.
struct Face {
    // In order round the outline. A textured face needs bottom-left, top-left, top-right,
    // bottom-right, the order PaintFace passes to Quad.
    std::vector<Vec3> corners;
    Vec3 normal;
};

// Layers go on in order: fill or texture, the second material's panel, then the rim. Two-sided
// faces skip both the facing test and the shading, so their normal is not used. Textures apply to
// four-cornered faces only.
void PaintFace(PaintSurface& ctx, const Projector& proj, const Face& face, Color color, const Renderer& r,
               const PaintSurface::Texture* texture, bool rim, bool twoSided) {
    Vec3 center;
    for (Vec3 c : face.corners) center = center + c;
    center = center / static_cast<float>(face.corners.size());
    if (!twoSided && !proj.Faces(face.normal, center)) return;
    std::vector<Vec2> pts(face.corners.size());
    // There is no clipping: one corner behind the camera drops the whole face.
    for (size_t i = 0; i < pts.size(); ++i)
        if (!proj.Project(face.corners[i], pts[i])) return;
    Color lit = twoSided ? color : Shade(color, face.normal);
    if (texture && texture->texture && pts.size() == 4) {
        Vec2 quad[4] = {pts[0], pts[1], pts[2], pts[3]};
        ctx.Quad(quad, lit, texture);
    } else {
        ctx.Polygon(pts, lit);
    }
    if (r.materialCount() > 1) {
        // The second material slot can be empty, and the face then stays plain.
        if (auto second = r.sharedMaterials()[1]) {
            std::vector<Vec2> inner(pts.size());
            Vec2 mid;
            for (Vec2 p : pts) mid += p;
            mid = mid / static_cast<float>(pts.size());
            // Shrinks on the screen, not in the world: a corner 40 pixels from the middle moves to
            // 22.
            for (size_t i = 0; i < pts.size(); ++i) inner[i] = mid + (pts[i] - mid) * kInnerPanel;
            ctx.Polygon(inner, twoSided ? second->color() : Shade(second->color(), face.normal));
        }
    }
    if (rim && Extent(pts) >= kRimMinSize) ctx.Outline(pts, kRimPixels, Rim(lit));
}

/// The frame moved by an animator's pose, taken in the animator object's own space.
Frame Posed(const Frame& f, const Frame& a, const AnimatorMotion::Pose& pose) {
    // The animator's axes inverted (rows of the inverse from cross products; affine, maybe skewed).
    Vec3 r0 = Vec3::Cross(a.y, a.z), r1 = Vec3::Cross(a.z, a.x), r2 = Vec3::Cross(a.x, a.y);
    // Close to zero when the animator is flattened along some axis, for example scaled to 0. Its
    // axes then have no inverse, and the frame is returned without the pose.
    float det = Vec3::Dot(a.x, r0);
    if (std::fabs(det) < 1e-12f) return f;
    r0 = r0 / det;
    r1 = r1 / det;
    r2 = r2 / det;
    Quat turn = Quat::Euler(pose.euler);
    auto vector = [&](Vec3 v) {
        // World vector to animator-local coordinates; the pose then scales, turns, and goes back
        // to the world. Scaling comes before turning, so a squash follows the animator's own axes.
        Vec3 l{Vec3::Dot(r0, v), Vec3::Dot(r1, v), Vec3::Dot(r2, v)};
        return a.Vector(turn * Vec3::Scale(pose.scale, l));
    };
    Frame out = f;
    // The origin moves about the animator's origin, so parts shift together: with a y scale of
    // 0.5, a part 2 above it ends 1 above. The offset is in the animator's local units and is not
    // itself turned or scaled by the pose.
    out.origin = a.origin + vector(f.origin - a.origin) + a.Vector(pose.offset);
    out.x = vector(f.x);
    out.y = vector(f.y);
    out.z = vector(f.z);
    return out;
}

/// The frame with unit axes: the object's size at rest, whatever scale it is tweened through.
Frame AtRest(Frame f) {
    f.x = f.x.normalized();
    f.y = f.y.normalized();
    f.z = f.z.normalized();
    return f;
}

/// Draws a renderer's art over the top face of its shape; false when there is no picture for it.
bool DrawArt(PaintSurface& ctx, const Projector& proj, const Frame& f, const Frame& rest, const Renderer& r,
             const WorldArt::Look& look) {
    const Shape& shape = r.shape();
    const Vec3 c = shape.center, h = shape.size * 0.5f;
    // Half edges grow by the look's factors, so the picture may overhang the face: a size of 0.8
    // with width 1.2 gives a half edge of 0.48.
    const Vec3 mid{c.x, c.y + h.y, c.z}, alongX{h.x * look.width, 0, 0}, alongZ{0, 0, h.z * look.depth};
    // The face's centre and half edges on the screen, as drawn and at rest.
    auto halves = [&](const Frame& fr, Vec2& at, Vec2& ax, Vec2& az) {
        Vec2 px, pz;
        if (!proj.Project(fr.Point(mid), at) || !proj.Project(fr.Point(mid + alongX), px) ||
            !proj.Project(fr.Point(mid + alongZ), pz))
            return false;
        // Edges are screen differences from the centre, so the picture is laid on a parallelogram,
        // even in perspective.
        ax = px - at;
        az = pz - at;
        return true;
    };
    Vec2 at, ax, az, restAt, restX, restZ;
    // True counts as handled, so the caller does not fall back to plain faces.
    if (!halves(f, at, ax, az) || !halves(rest, restAt, restX, restZ)) return true;  // behind the camera
    const Color body = r.color().WithAlpha(1);
    const Color accent = r.materialCount() > 1 && r.sharedMaterials()[1] ? r.sharedMaterials()[1]->color() : Color::white();
    Vec2 corners[4];
    PaintSurface::Sprite sprite{look.sprite, body, accent, {}};
    if (look.upright) {
        // Only the lengths of the projected edges are used, so the picture stays upright however
        // the object turns. Half edges of 20 and 30 pixels give a 40 by 60 rectangle.
        const Vec2 w{ax.magnitude(), 0}, d{0, az.magnitude()};
        corners[0] = at - w - d;
        corners[1] = at - w + d;
        corners[2] = at + w + d;
        corners[3] = at + w - d;
        sprite.restSize = {2 * restX.magnitude(), 2 * restZ.magnitude()};
    } else {
        // The face's corners bottom-left, top-left, top-right, bottom-right; a turn moves the
        // picture's corners round them.
        const Vec2 face[4] = {at - ax - az, at - ax + az, at + ax + az, at + ax - az};
        // With one turn the picture's bottom-left goes to the face's top-left and its top-left to
        // the top-right, which is a quarter turn clockwise.
        for (int k = 0; k < 4; ++k) corners[k] = face[(k + look.turns) % 4];
        // After an odd number of turns the picture's width runs along the face's z edge, so the
        // rest sizes swap too.
        const bool across = look.turns % 2 == 1;
        sprite.restSize = {2 * (across ? restZ : restX).magnitude(), 2 * (across ? restX : restZ).magnitude()};
    }
    return ctx.DrawSprite(sprite, corners);
}

}  // namespace

void WorldPainter::Draw(PaintSurface& ctx, const Camera& camera) {
    Projector proj(camera);
    int mask = camera.cullingMask();
    // Bit n of the mask stands for layer n, so mask 5 shows layers 0 and 2. The range test must
    // come before the shift, which is undefined for negative or too large counts.
    auto seen = [mask](const Component& c) {
        int layer = c.gameObject().layer();
        return c.enabled() && layer >= 0 && layer < 32 && (mask & (1 << layer));
    };

    struct Item {
        float depth;
        int order;
        size_t index;
        Renderer* renderer;
    };
    std::vector<Item> items;
    auto renderers = GameObject::FindObjectsOfType<Renderer>();
    items.reserve(renderers.size());
    for (size_t i = 0; i < renderers.size(); ++i) {
        Renderer* r = renderers[i];
        if (!seen(*r) || r->shape().kind == Shape::Kind::None) continue;
        Bounds b = r->bounds();
        Vec3 lo = b.min(), hi = b.max();
        // Depth of the box corner nearest the camera. Looking straight down from height 10, ground
        // with its top at 0 gets 10 and a crate with its top at 1 gets 9, so the ground is painted
        // first.
        float nearest = proj.Depth({lo.x, lo.y, lo.z});
        // The bits of k pick the high or low side on x, y and z; k = 5 is high x, low y, high z.
        // Corner 0 is taken above.
        for (int k = 1; k < 8; ++k)
            nearest = std::min(nearest, proj.Depth({k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z}));
        // Rounded, so float noise of a moving object never reorders equals.
        items.push_back({std::round(nearest * 1000.0f) / 1000.0f, r->sortingOrder, i, r});
    }
    // std::sort may swap equal items, so the index is the last key and makes the order complete.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.order != b.order) return a.order < b.order;
        return a.index < b.index;
    });
    for (const Item& it : items) DrawRenderer(ctx, camera, *it.renderer);

    struct TextItem {
        float depth;
        size_t index;
        WorldText* text;
    };
    std::vector<TextItem> texts;
    auto all = GameObject::FindObjectsOfType<WorldText>();
    for (size_t i = 0; i < all.size(); ++i)
        if (seen(*all[i]) && !all[i]->text().empty())
            texts.push_back({std::round(proj.Depth(all[i]->transform().position()) * 1000.0f) / 1000.0f, i, all[i]});
    std::sort(texts.begin(), texts.end(), [](const TextItem& a, const TextItem& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.index < b.index;
    });
    for (const TextItem& t : texts) DrawText(ctx, camera, *t.text);
}

void WorldPainter::DrawRenderer(PaintSurface& ctx, const Camera& camera, Renderer& r) {
    Projector proj(camera);
    Frame f(r.transform());
    const Animator* animator = r.gameObject().GetComponentInParent<Animator>();
    // Only decides whether a chevron is drawn; the pose below applies to any renderer with an
    // animator.
    const bool animated = dynamic_cast<const SkinnedMeshRenderer*>(&r) != nullptr;
    // A bump or a lean: the animator's current pose moves everything under it.
    if (animator) {
        AnimatorMotion::Pose pose = animator->CurrentPose();
        // Only the local frame is bent; the transform keeps its values.
        if (!pose.IsRest()) f = Posed(f, Frame(animator->transform()), pose);
    }
    // The rest frame is taken from the transform again, not from the posed f, so a bump does not
    // change the picture's rest size. If DrawArt has no picture, the plain faces below are drawn.
    const Shape& shape = r.shape();
    if (shape.kind == Shape::Kind::Box || shape.kind == Shape::Kind::Cylinder)
        if (auto look = WorldArt::Find(r.art()))
            if (DrawArt(ctx, proj, f, AtRest(Frame(r.transform())), r, *look)) return;
    Color color = r.color();
    PaintSurface::Texture texture;
    if (auto m = r.material(); m && !m->texture().empty()) texture = ctx.Image(m->texture());
    // Null means a plain fill. It points at the local above, so it is good only within this call.
    const PaintSurface::Texture* tex = texture.texture ? &texture : nullptr;
    Vec3 c = shape.center, h = shape.size * 0.5f;

    // The chevron sits on the local top, pointing along local forward.
    auto chevron = [&](float top, float halfX, float halfZ) {
        if (!animated || !proj.Faces(f.Vector(Vec3::up()), f.Point({c.x, top, c.z}))) return;
        // On a top with half sizes of 0.5 the tip is 0.375 ahead of the centre, the notch 0.075
        // ahead, and the wings 0.125 behind and 0.275 to each side.
        Vec3 tip{c.x, top, c.z + halfZ * 0.75f}, left{c.x - halfX * 0.55f, top, c.z - halfZ * 0.25f},
            notch{c.x, top, c.z + halfZ * 0.15f}, right{c.x + halfX * 0.55f, top, c.z - halfZ * 0.25f};
        Vec2 p[4];
        for (int i = 0; i < 4; ++i)
            if (!proj.Project(f.Point(i == 0 ? tip : i == 1 ? right : i == 2 ? notch : left), p[i])) return;
        // Concave arrow: two triangles from the tip.
        Color mark = Mark(color);
        ctx.Polygon(std::array<Vec2, 3>{p[0], p[1], p[2]}, mark);
        ctx.Polygon(std::array<Vec2, 3>{p[0], p[2], p[3]}, mark);
    };

    switch (shape.kind) {
        case Shape::Kind::Box: {
            // Corner k: bit 0 x, bit 1 y, bit 2 z.
            auto corner = [&](int k) {
                // For example, corner 6 (bits 1 and 2) is left, top, front.
                return f.Point({c.x + (k & 1 ? h.x : -h.x), c.y + (k & 2 ? h.y : -h.y), c.z + (k & 4 ? h.z : -h.z)});
            };
            // Each face in an order that reads as bottom-left, top-left, top-right, bottom-right from outside.
            static const int kFaces[6][4] = {{2, 6, 7, 3}, {4, 0, 1, 5}, {1, 3, 7, 5},
                                             {4, 6, 2, 0}, {5, 7, 6, 4}, {0, 2, 3, 1}};
            // Entry i belongs to row i of kFaces; reorder them together.
            static const Vec3 kNormals[6] = {Vec3::up(), Vec3::down(), Vec3::right(),
                                             Vec3::left(), Vec3::forward(), Vec3::back()};
            // The faces need no sorting: a box is convex, so those turned to the camera do not
            // overlap on the screen.
            for (int i = 0; i < 6; ++i) {
                Face face{{corner(kFaces[i][0]), corner(kFaces[i][1]), corner(kFaces[i][2]), corner(kFaces[i][3])},
                          f.Vector(kNormals[i])};
                PaintFace(ctx, proj, face, color, r, tex, true, false);
            }
            chevron(c.y + h.y, h.x, h.z);
            break;
        }
        case Shape::Kind::Cylinder: {
            std::vector<Vec3> top(kRoundSegments), bottom(kRoundSegments);
            for (int i = 0; i < kRoundSegments; ++i) {
                float a = static_cast<float>(i) * 6.2831853f / kRoundSegments;
                float x = c.x + std::cos(a) * h.x, z = c.z + std::sin(a) * h.z;
                top[i] = f.Point({x, c.y + h.y, z});
                // Filled backwards, so the bottom runs round the same way seen from below as the
                // top does seen from above.
                bottom[kRoundSegments - 1 - i] = f.Point({x, c.y - h.y, z});
            }
            for (int i = 0; i < kRoundSegments; ++i) {
                int j = (i + 1) % kRoundSegments;
                float a = (static_cast<float>(i) + 0.5f) * 6.2831853f / kRoundSegments;
                // Dividing by the radii gives the true normal of an ellipse: with half sizes 2 and
                // 1, the normal at 45 degrees leans twice as much to z as to x. The floor avoids
                // dividing by zero on a flat shape.
                Vec3 n = f.Vector({std::cos(a) / std::max(h.x, 1e-6f), 0, std::sin(a) / std::max(h.z, 1e-6f)});
                // Undoes the reversed order of the bottom: strip 0 uses its entries 23 and 22.
                int bi = kRoundSegments - 1 - i, bj = kRoundSegments - 1 - j;
                PaintFace(ctx, proj, Face{{bottom[bi], top[i], top[j], bottom[bj]}, n}, color, r, nullptr, false,
                          false);
            }
            // Only the caps have a rim; outlining each strip would draw bars down the side.
            PaintFace(ctx, proj, Face{top, f.Vector(Vec3::up())}, color, r, nullptr, true, false);
            PaintFace(ctx, proj, Face{bottom, f.Vector(Vec3::down())}, color, r, nullptr, true, false);
            chevron(c.y + h.y, h.x, h.z);
            break;
        }
        // Lies in the local xy plane, so the shape's z size is ignored. The corners read
        // bottom-left first when seen from local -z.
        case Shape::Kind::Quad: {
            Face face{{f.Point({c.x - h.x, c.y - h.y, c.z}), f.Point({c.x - h.x, c.y + h.y, c.z}),
                       f.Point({c.x + h.x, c.y + h.y, c.z}), f.Point({c.x + h.x, c.y - h.y, c.z})},
                      f.Vector(Vec3::back())};
            PaintFace(ctx, proj, face, color, r, tex, false, true);
            break;
        }
        case Shape::Kind::Disc: {
            Face face{std::vector<Vec3>(kRoundSegments), f.Vector(Vec3::back())};
            for (int i = 0; i < kRoundSegments; ++i) {
                float a = static_cast<float>(i) * 6.2831853f / kRoundSegments;
                face.corners[i] = f.Point({c.x + std::cos(a) * h.x, c.y + std::sin(a) * h.y, c.z});
            }
            PaintFace(ctx, proj, face, color, r, nullptr, false, true);
            break;
        }
        case Shape::Kind::None:
            break;
    }
}

void WorldPainter::DrawText(PaintSurface& ctx, const Camera& camera, WorldText& text) {
    Projector proj(camera);
    const Transform& t = text.transform();
    Vec3 at = t.position();
    // Font size 20, character size 0.1 and scale 0.5 give text one world unit high. The absolute
    // value keeps a mirrored object's size positive.
    float worldSize = text.fontSize() * text.characterSize() * std::fabs(t.lossyScale().y);
    Vec2 a, b;
    // Measured along the camera's up, so the text's own rotation neither shortens nor turns it.
    if (!proj.Project(at, a) || !proj.Project(at + camera.transform().up() * worldSize, b)) return;
    int px = static_cast<int>(std::lround(Vec2::Distance(a, b)));
    if (px < 2) return;
    auto [left, right, upper, lower] = SidesOf(text.alignment());
    auto tex = ctx.Text(text.text(), px, 0, FontLibrary::AlignOf(left, right));
    if (!tex.texture) return;
    // A block 100 wide at x 300 starts at 300 when left-aligned, 200 when right-aligned and 250
    // otherwise.
    float w = static_cast<float>(tex.width), h = static_cast<float>(tex.height);
    // The anchor point of the text block sits on the transform's position.
    float x0 = left ? a.x : right ? a.x - w : a.x - w * 0.5f;
    // An upper block 40 high at y 200 spans 160 to 200.
    float y0 = upper ? a.y - h : lower ? a.y : a.y - h * 0.5f;  // bottom edge, engine y up
    // A soft dark copy under it keeps a counter readable on any colour.
    const float drop = std::max(1.0f, std::round(static_cast<float>(px) / 18.0f));
    // Shifted right and down: 2 pixels at text size 36, and at least 1 for small text.
    Vec2 shadow[4] = {{x0 + drop, y0 - drop}, {x0 + drop, y0 + h - drop}, {x0 + w + drop, y0 + h - drop},
                      {x0 + w + drop, y0 - drop}};
    // The shadow goes first, under the text, and its alpha follows the text's, so both fade
    // together.
    ctx.Quad(shadow, Color(0.05f, 0.07f, 0.12f, 0.55f * text.color().a), &tex);
    Vec2 quad[4] = {{x0, y0}, {x0, y0 + h}, {x0 + w, y0 + h}, {x0 + w, y0}};
    ctx.Quad(quad, text.color(), &tex);
}

}  // namespace platform
