/*
 * Paints a canvas by walking its object tree and sending polygons and textured quads to the paint
 * context. Each painter projects its element's world corners to screen points, then derives a
 * scale, screen pixels per canvas unit, from the projected width, so font sizes and borders follow
 * the canvas's size on screen. An object's own graphics come first, then its sliders, its children
 * and last its caret, so later items cover earlier ones. The alpha from the canvas groups is
 * multiplied into the colours. Nothing is kept here between calls.
 */
#include "platform/sdl/UIPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/sdl/NineSlice.h"
#include "platform/sdl/PaintContext.h"
#include "platform/sdl/ParticlePainter.h"
#include "platform/sdl/RichTextRuns.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextBase.h"

namespace platform {
namespace {

constexpr Color kSliderTrack{0.18f, 0.2f, 0.24f, 1};
constexpr Color kSliderFill{0.3f, 0.75f, 0.4f, 1};
constexpr Color kHandle{0.97f, 0.97f, 0.97f, 1};
constexpr Color kHandleRim{0.25f, 0.27f, 0.3f, 1};
// Length of the caret's shown phase and of its hidden phase, in the unit of ctx.time; a full cycle
// is twice this.
constexpr double kCaretBlink = 0.53;

/// A rectangle's corners on screen (bottom-left, top-left, top-right, bottom-right), engine pixels.
struct ScreenRect {
    // The order matters: At, width and height take c[0] as the origin, c[3] as the far end of the
    // bottom edge and c[1] as that of the left edge. c[2] is not read by them, so the shape is
    // treated as a parallelogram.
    Vec2 c[4];
    /// The point at (u, v) of the rectangle, 0 … 1 from its bottom-left.
    Vec2 At(float u, float v) const { return c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v; }
    // Measured along the edges, not as a bounding box, so a turned rectangle keeps its true size.
    float width() const { return Vec2::Distance(c[0], c[3]); }
    float height() const { return Vec2::Distance(c[0], c[1]); }
};

ScreenRect OnScreen(const RectTransform& rt, const Camera* camera) {
    auto w = rt.GetWorldCorners();
    ScreenRect r;
    for (int i = 0; i < 4; ++i) r.c[i] = RectUtility::WorldToScreenPoint(camera, w[i]);
    return r;
}

/// A rectangle's own axes on screen, so what is laid in it turns with it: x from its left edge and
/// y from its bottom edge, in screen pixels.
struct Frame {
    // The default axes remain in use when a side has no length, which avoids a division by zero
    // below.
    Vec2 origin, ex{1, 0}, ey{0, 1};
    float w = 0, h = 0;
    bool upright = true;

    explicit Frame(const ScreenRect& r) : origin(r.c[0]), w(r.width()), h(r.height()) {
        if (w > 0) ex = (r.c[3] - r.c[0]) / w;
        if (h > 0) ey = (r.c[1] - r.c[0]) / h;
        constexpr float e = 1e-4f;
        // True when the rectangle is neither turned nor mirrored, within a small tolerance for
        // rounding in the projection.
        upright = std::fabs(ex.y) < e && std::fabs(ey.x) < e && ex.x > 0 && ey.y > 0;
    }
    /// The quad of a width × height picture whose bottom-left is at (x, y); on whole pixels when
    /// upright, so texts stay crisp.
    void Quad(float x, float y, float width, float height, Vec2 (&out)[4]) const {
        // Just the corner is rounded, not the size, so the picture keeps its width and height: a
        // corner at (10.4, 7.6) moves to (10, 8). A turned quad keeps its fractions.
        Vec2 p = origin + ex * x + ey * y;
        if (upright) p = {std::round(p.x), std::round(p.y)};
        const Vec2 right = ex * width, up = ey * height;
        out[0] = p;
        out[1] = p + up;
        out[2] = p + up + right;
        out[3] = p + right;
    }
};

Color Faded(Color c, float alpha) { return c.WithAlpha(c.a * alpha); }

/// Where a radial fill's edge meets the unit square, going clockwise from the top by angle radians.
Vec2 SquareEdge(float angle) {
    // Scales the direction until its longer component is 0.5, which puts the point on the border
    // of the square. Angle 0 gives (0.5, 1), an eighth of a turn gives (1, 1) and a quarter gives
    // (1, 0.5). Sine and cosine are not zero together, so the divisor stays above 0.7.
    float dx = std::sin(angle), dy = std::cos(angle);
    float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

}  // namespace

// The camera is taken from the canvas once and passed down unchanged, so the whole tree is
// projected alike.
void UIPainter::Draw(PaintContext& ctx, Canvas& canvas) { DrawObject(ctx, canvas.gameObject(), canvas.eventCamera()); }

// An inactive object hides its whole subtree. Alpha 0 skips just the object's own graphics: the
// children are still visited, and each asks for its own alpha.
void UIPainter::DrawObject(PaintContext& ctx, GameObject& object, const Camera* camera) {
    if (!object.activeInHierarchy()) return;
    float alpha = CanvasGroup::AlphaFor(object);
    if (alpha > 0) {
        for (auto& owned : object.components()) {
            Component* c = owned.get();
            if (!c->enabled()) continue;
            // The first matching type wins, so the order of the tests counts: a component that is
            // both a RichText and a TextBase goes to the rich text painter.
            if (auto* image = dynamic_cast<Image*>(c))
                DrawImage(ctx, *image, camera, alpha);
            else if (auto* rich = dynamic_cast<RichText*>(c))
                DrawRichText(ctx, *rich, camera, alpha);
            else if (auto* text = dynamic_cast<TextBase*>(c))
                DrawText(ctx, *text, camera, alpha);
            else if (auto* particles = dynamic_cast<ParticleSystem*>(c))
                ParticlePainter::DrawUI(ctx, *particles, camera, alpha);
        }
        // A second pass, so the slider's parts lie over the object's own image whichever component
        // was added first.
        for (auto& owned : object.components()) {
            if (!owned->enabled()) continue;
            if (auto* slider = dynamic_cast<Slider*>(owned.get())) DrawSlider(ctx, *slider, camera, alpha);
        }
    }
    for (auto& child : object.children()) DrawObject(ctx, *child, camera);
    // The caret goes over the field's own text, which is usually a child.
    if (alpha > 0)
        for (auto& owned : object.components())
            if (auto* field = dynamic_cast<InputField*>(owned.get()); field && field->enabled())
                DrawCaret(ctx, *field, camera, alpha);
}

// The picture passes through up to three choices: the part of the rectangle it covers, then
// nine-slice patches if it is sliced, then a whole or partial fill. Each choice places its points
// with the local function at, so a fill or a slice stays inside the covered part.
void UIPainter::DrawImage(PaintContext& ctx, Image& image, const Camera* camera, float alpha) {
    ScreenRect r = OnScreen(image.rectTransform(), camera);
    Color color = Faded(image.color(), alpha);
    PaintContext::Texture tex;
    if (const auto& sprite = image.sprite()) tex = ctx.Image(sprite->texture.empty() ? sprite->name : sprite->texture);
    // Without a texture the pointer is null and the calls below carry colour alone.
    const PaintContext::Texture* texture = tex.texture ? &tex : nullptr;

    // The part of the rectangle the picture covers, in the rectangle's 0 … 1 coordinates.
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (image.preserveAspect() && image.sprite() && image.sprite()->nativeSize.x > 0 &&
        image.sprite()->nativeSize.y > 0 && r.width() > 0 && r.height() > 0) {
        // Shrinks the side that has room to spare and centres the picture. A 100 × 100 picture in
        // a 200 × 100 rectangle has want 1 and have 2, so k is 0.5 and u runs from 0.25 to 0.75.
        // The size checks above keep both divisions from a zero divisor.
        float want = image.sprite()->nativeSize.x / image.sprite()->nativeSize.y, have = r.width() / r.height();
        if (want < have) {
            float k = want / have;
            u0 = 0.5f - k * 0.5f;
            u1 = 0.5f + k * 0.5f;
        } else {
            float k = have / want;
            v0 = 0.5f - k * 0.5f;
            v1 = 0.5f + k * 0.5f;
        }
    }
    auto at = [&](float u, float v) { return r.At(u0 + (u1 - u0) * u, v0 + (v1 - v0) * v); };

    const auto& sprite = image.sprite();
    // A sliced image lacking a texture, a border or a native size fails this test and is drawn as
    // one stretched quad further down.
    if (image.type() == Image::Type::Sliced && texture && sprite && !sprite->border.empty() &&
        sprite->nativeSize.x > 0 && sprite->nativeSize.y > 0) {
        // Borders are the picture's pixels, one canvas unit each.
        float units = image.rectTransform().rect().width;
        // For a rectangle 200 units wide shown on 300 pixels the scale is 1.5, so a border of 10
        // takes 15 pixels on screen. The texture fractions do not use the scale: in a picture 40
        // pixels wide that border is 0.25.
        float scale = units > 0 ? r.width() / units : 1;
        const Sprite::Border& b = sprite->border;
        Vec2 corners[4] = {at(0, 0), at(0, 1), at(1, 1), at(1, 0)};
        auto patches = NineSlice::Cut(corners, {b.left * scale, b.bottom * scale, b.right * scale, b.top * scale},
                                      {b.left / sprite->nativeSize.x, b.bottom / sprite->nativeSize.y,
                                       b.right / sprite->nativeSize.x, b.top / sprite->nativeSize.y});
        for (const auto& p : patches) ctx.Polygon(p.corners, color, texture, p.uvs);
        return;
    }
    float fill = image.fillAmount();
    // A full fill takes this path too, so the code below deals with fills under 1.
    if (image.type() != Image::Type::Filled || fill >= 1) {
        Vec2 quad[4] = {at(0, 0), at(0, 1), at(1, 1), at(1, 0)};
        ctx.Quad(quad, color, texture);
        return;
    }
    if (fill <= 0) return;
    switch (image.fillMethod()) {
        case Image::FillMethod::Horizontal:
        case Image::FillMethod::Vertical: {
            bool h = image.fillMethod() == Image::FillMethod::Horizontal;
            // Grows from the left or from the bottom. Positions and texture coordinates are cut at
            // the same fraction, so the picture is uncovered and not squeezed: at 0.25 the left
            // quarter shows the picture's left quarter.
            float fu = h ? fill : 1, fv = h ? 1 : fill;
            Vec2 pts[4] = {at(0, 0), at(0, fv), at(fu, fv), at(fu, 0)};
            Vec2 uvs[4] = {{0, 0}, {0, fv}, {fu, fv}, {fu, 0}};
            ctx.Polygon(pts, color, texture, texture ? std::span<const Vec2>(uvs) : std::span<const Vec2>());
            break;
        }
        case Image::FillMethod::Radial360: {
            // A fan from the centre, with the square's corners among its points so edges stay straight.
            float sweep = fill * 6.2831853f;
            std::vector<float> angles{0};
            // The corners lie at odd eighths of a turn, clockwise from the top right. Those before
            // the sweep's end are added in rising order, which the fan needs. A fill of 0.5 gives
            // the angles 0, 0.785, 2.356 and 3.142, hence three triangles. The strict comparison
            // avoids a doubled point when the sweep ends on a corner.
            for (float corner : {0.785398f, 2.356194f, 3.926991f, 5.497787f})
                if (corner < sweep) angles.push_back(corner);
            angles.push_back(sweep);
            // Index 0 is the centre, shared by the triangles below; uv and pts must grow in step,
            // since they are read with the same index.
            std::vector<Vec2> uv{{0.5f, 0.5f}}, pts{at(0.5f, 0.5f)};
            for (float a : angles) {
                Vec2 e = SquareEdge(a);
                uv.push_back(e);
                pts.push_back(at(e.x, e.y));
            }
            // One triangle per step: a fan over more than half a turn is not convex.
            for (size_t i = 1; i + 1 < pts.size(); ++i) {
                std::array<Vec2, 3> tri{pts[0], pts[i], pts[i + 1]}, triUv{uv[0], uv[i], uv[i + 1]};
                ctx.Polygon(tri, color, texture, texture ? std::span<const Vec2>(triUv) : std::span<const Vec2>());
            }
            break;
        }
    }
}

void UIPainter::DrawText(PaintContext& ctx, TextBase& text, const Camera* camera, float alpha) {
    std::string visible = text.visibleText();
    if (visible.empty()) return;
    RectTransform& rt = text.rectTransform();
    ScreenRect r = OnScreen(rt, camera);
    float units = rt.rect().width;
    float scale = units > 0 ? r.width() / units : Vec2::Distance(r.c[0], r.At(1, 0));
    // The length on screen of one local unit along x gives the pixels per unit when there is no
    // width to divide by.
    if (units <= 0) {
        // A zero-width rectangle: measure the scale along the transform instead.
        Vec3 a = text.transform().TransformPoint(Vec3::zero()), b = text.transform().TransformPoint(Vec3::right());
        scale = Vec2::Distance(RectUtility::WorldToScreenPoint(camera, a), RectUtility::WorldToScreenPoint(camera, b));
    }
    // The text is rasterised at its final pixel size instead of being stretched: size 24 at scale
    // 1.5 asks for 36 pixels. Text that rounds to less than one pixel is skipped.
    int px = static_cast<int>(std::lround(text.fontSize() * scale));
    if (px < 1) return;
    auto [left, right, upper, lower] = SidesOf(text.alignment());
    // Rounded down so that wrapped lines do not exceed the rectangle. Under one pixel of width the
    // wrap passed on is 0, the value DrawRichText also uses for its unwrapped runs.
    int wrap = static_cast<int>(std::floor(r.width()));
    auto tex = ctx.Text(visible, px, wrap > 0 ? wrap : 0, FontLibrary::AlignOf(left, right));
    if (!tex.texture) return;
    // Placed in the rectangle's own axes, so a turned text turns with it.
    Frame f(r);
    float w = static_cast<float>(tex.width), h = static_cast<float>(tex.height);
    // Neither left nor right means centred. With 200 pixels of room and a text 80 wide, x is 0,
    // 120 or 60. A text larger than the rectangle gives a negative offset when centred and spills
    // evenly on both sides.
    float x = left ? 0 : right ? f.w - w : (f.w - w) * 0.5f;
    float y = upper ? f.h - h : lower ? 0 : (f.h - h) * 0.5f;
    Vec2 quad[4];
    f.Quad(x, y, w, h, quad);
    ctx.Quad(quad, Faded(text.color(), alpha), &tex);
}

// Works in two passes. The first turns the markup into lines of rendered runs and adds up their
// heights; the second places them, since the starting height for middle and lower alignment
// depends on the total.
void UIPainter::DrawRichText(PaintContext& ctx, RichText& text, const Camera* camera, float alpha) {
    RectTransform& rt = text.rectTransform();
    ScreenRect r = OnScreen(rt, camera);
    Frame f(r);
    float units = rt.rect().width;
    float scale = units > 0 ? f.w / units : 1;
    auto pixels = [scale](float size) { return static_cast<int>(std::lround(size * scale)); };
    struct Placed {
        PaintContext::Texture tex;
        Color color;
        float ascent;
    };
    struct Laid {
        std::vector<Placed> runs;
        float width = 0, ascent = 0, height = 0;
    };
    // Renders a line's runs one by one and gathers the line's width, greatest ascent and greatest
    // line skip. Runs that round to no pixels or yield no texture are left out and take no space.
    auto lay = [&](const RichTextRuns::Line& line) {
        Laid l;
        for (const auto& run : line) {
            int px = pixels(run.size);
            if (px < 1) continue;
            auto tex = ctx.Text(run.text, px, 0, FontLibrary::Align::Left, run.bold, run.italic);
            if (!tex.texture) continue;
            float ascent = static_cast<float>(ctx.fonts().Ascent(px, run.bold));
            l.runs.push_back({tex, run.color, ascent});
            l.width += static_cast<float>(tex.width);
            l.ascent = std::max(l.ascent, ascent);
            l.height = std::max(l.height, static_cast<float>(ctx.fonts().LineSkip(px, run.bold)));
        }
        // A line with nothing to draw still takes the height of the text's base font, so blank
        // lines keep their gap.
        if (l.runs.empty()) l.height = static_cast<float>(ctx.fonts().LineSkip(pixels(text.fontSize())));
        return l;
    };
    // Lines wider than the rectangle break at words, as a plain text's do.
    auto measure = [&](const RichTextRuns::Run& run, std::string_view s) {
        // Uses the same pixel rounding as lay, so the widths used for wrapping correspond to the
        // size that is then rendered.
        return ctx.fonts().Measure(s, static_cast<float>(pixels(run.size)), run.bold).x;
    };
    std::vector<Laid> laid;
    float blockHeight = 0;
    for (const auto& line : RichTextRuns::Parse(text.text(), text.color(), text.fontSize())) {
        Laid l = lay(line);
        // Lines are laid out whole first and split just when they prove too wide; the parts are
        // then laid out again. A rectangle narrower than one pixel is not wrapped at all.
        if (l.width > f.w && f.w >= 1) {
            for (const auto& part : RichTextRuns::Wrap(line, f.w, measure)) {
                laid.push_back(lay(part));
                blockHeight += laid.back().height;
            }
            continue;
        }
        blockHeight += l.height;
        laid.push_back(std::move(l));
    }
    auto [left, right, upper, lower] = SidesOf(text.alignment());
    // The top edge of the first line, counted upward from the rectangle's bottom. In the middle
    // case a height of 100 and a block of 40 give 70, leaving 30 above and 30 below.
    float top = upper ? f.h : lower ? blockHeight : (f.h + blockHeight) * 0.5f;
    for (const Laid& l : laid) {
        float x = left ? 0 : right ? f.w - l.width : (f.w - l.width) * 0.5f;
        // A run with a smaller ascent is lowered by the difference: in a line whose ascent is 30,
        // a run with ascent 20 starts 10 pixels further down. x advances by each texture's width.
        for (const Placed& p : l.runs) {
            // Runs of different sizes share the line's baseline.
            float y1 = top - (l.ascent - p.ascent), h = static_cast<float>(p.tex.height);
            float w = static_cast<float>(p.tex.width);
            Vec2 quad[4];
            f.Quad(x, y1 - h, w, h, quad);
            ctx.Quad(quad, Faded(p.color, alpha), &p.tex);
            x += w;
        }
        top -= l.height;
    }
}

void UIPainter::DrawSlider(PaintContext& ctx, Slider& slider, const Camera* camera, float alpha) {
    auto* rt = slider.gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    ScreenRect r = OnScreen(*rt, camera);
    float t = slider.normalizedValue();
    using D = Slider::Direction;
    D d = slider.direction();
    bool horizontal = d == D::LeftToRight || d == D::RightToLeft;
    bool reversed = d == D::RightToLeft || d == D::TopToBottom;
    // A slider that cannot be used is drawn with half the opacity in all its parts.
    float dim = slider.IsInteractable() ? 1.0f : 0.5f;
    // A track across the middle third, the fill over it up to the value, the handle at the value.
    float lo = 1.0f / 3, hi = 2.0f / 3;
    // Maps slider coordinates to the rectangle: along runs in the direction of travel, across at
    // right angles to it. Swapping them here lets the rest ignore whether the slider is vertical.
    auto pt = [&](float along, float across) { return horizontal ? r.At(along, across) : r.At(across, along); };
    // The track, unless the object shows a background of its own (a clear one only takes presses).
    const UIElement* background = slider.gameObject().GetComponent<UIElement>();
    // This choice concerns the track alone; the fill and handle are drawn over a visible
    // background as well.
    if (!background || background->color().a <= 0) {
        Vec2 track[4] = {pt(0, lo), pt(0, hi), pt(1, hi), pt(1, lo)};
        ctx.Polygon(track, Faded(kSliderTrack, alpha * dim));
    }
    // The fill starts at the end where the value is lowest. At t = 0.25 it covers 0 to 0.25, or
    // 0.75 to 1 when reversed, with the handle at 0.75. At t = 0 the range is empty and no fill is
    // drawn.
    float a0 = reversed ? 1 - t : 0, a1 = reversed ? 1 : t;
    if (a1 > a0) {
        Vec2 fill[4] = {pt(a0, lo), pt(a0, hi), pt(a1, hi), pt(a1, lo)};
        ctx.Polygon(fill, Faded(kSliderFill, alpha * dim));
    }
    Vec2 center = pt(reversed ? 1 - t : t, 0.5f);
    // Half the shorter side. The centre reaches the rectangle's very ends, so at either limit half
    // of the handle extends past the edge.
    float radius = std::min(r.width(), r.height()) * 0.5f;
    std::vector<Vec2> disc(20);
    for (int i = 0; i < 20; ++i) {
        float a = static_cast<float>(i) * 6.2831853f / 20;
        disc[i] = center + Vec2(std::cos(a), std::sin(a)) * radius;
    }
    ctx.Polygon(disc, Faded(kHandle, alpha * dim));
    // The rim grows with the handle, 2.4 pixels for a radius of 20, but does not fall below one
    // pixel.
    ctx.Outline(disc, std::max(1.0f, radius * 0.12f), Faded(kHandleRim, alpha * dim));
}

void UIPainter::DrawCaret(PaintContext& ctx, InputField& field, const Camera* camera, float alpha) {
    // Shown in the first half of each cycle: at time 1.3 the remainder is 0.24 and the caret is
    // visible, at 0.8 it is hidden.
    if (!field.isFocused() || std::fmod(ctx.time, kCaretBlink * 2) >= kCaretBlink) return;
    TextBase* text = field.textComponent();
    RectTransform* own = field.gameObject().GetComponent<RectTransform>();
    if (!text && !own) return;
    // The text component's rectangle is preferred, because the caret has to line up with the
    // letters; the field's own one serves when there is no text component.
    RectTransform& rt = text ? text->rectTransform() : *own;
    ScreenRect r = OnScreen(rt, camera);
    float units = rt.rect().width;
    float scale = units > 0 ? r.width() / units : 1;
    float size = (text ? text->fontSize() : 36) * scale;
    std::string visible = text ? text->visibleText() : field.text();
    size_t lastLine = visible.rfind('\n');
    // Just the part after the last line break is measured, since the caret stands at the end of
    // the text. With no break that is the whole string.
    std::string tail = lastLine == std::string::npos ? visible : visible.substr(lastLine + 1);
    // The cap keeps the caret of a left-aligned field from leaving the rectangle when the text is
    // longer than it.
    float w = std::min(ctx.fonts().Measure(tail, size).x, r.width());
    float lineH = static_cast<float>(ctx.fonts().LineSkip(static_cast<int>(std::lround(size))));
    auto [left, right, upper, lower] = SidesOf(text ? text->alignment() : TextAlignment::MiddleLeft);
    bool center = !left && !right;
    // The end of the text for each alignment. Centred between 0 and 200 with a width of 80, the
    // text spans 60 to 140, and (0 + 200 + 80) / 2 gives 140.
    float x = right ? r.c[3].x : center ? (r.c[0].x + r.c[3].x + w) * 0.5f : r.c[0].x + w;
    float top = r.c[1].y, bottom = r.c[0].y;
    float mid = (top + bottom) * 0.5f;
    float y1 = upper ? top : lower ? bottom + lineH : mid + lineH * 0.5f;
    // About a twelfth of the font size, in whole pixels and at least one: size 36 gives 3.
    float width = std::max(1.0f, std::round(size * 0.08f));
    Vec2 caret[4] = {{x, y1 - lineH}, {x, y1}, {x + width, y1}, {x + width, y1 - lineH}};
    ctx.Polygon(caret, Faded(text ? text->color() : Color::black(), alpha));
}

}  // namespace platform
