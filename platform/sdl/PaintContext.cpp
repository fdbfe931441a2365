#include "platform/sdl/PaintContext.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/io/Log.h"
#include "platform/io/Resources.h"

namespace platform {
namespace {

// Text textures not drawn for this many frames are dropped (a timer label makes a new one each second).
constexpr int64_t kTextKeepFrames = 120;

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

/// The screen box of a quad whose edges run along the axes (most faces seen from straight above).
bool AxisAligned(std::span<const Vec2> p, float& x0, float& y0, float& x1, float& y1) {
    if (p.size() != 4) return false;
    constexpr float e = 1e-3f;
    bool firstVertical = std::fabs(p[0].x - p[1].x) < e;
    for (int i = 0; i < 4; ++i) {
        const Vec2 &a = p[i], &b = p[(i + 1) % 4];
        bool vertical = (i % 2 == 0) == firstVertical;
        if (vertical ? std::fabs(a.x - b.x) >= e : std::fabs(a.y - b.y) >= e) return false;
    }
    x0 = std::min(p[0].x, p[2].x);
    x1 = std::max(p[0].x, p[2].x);
    y0 = std::min(p[0].y, p[2].y);
    y1 = std::max(p[0].y, p[2].y);
    return true;
}

/// Whether each corner of a quad takes the picture's corner on its own side (uvs 0 or 1, not turned
/// or mirrored): the whole picture, upright.
bool UprightWhole(std::span<const Vec2> p, std::span<const Vec2> uv) {
    if (p.size() != 4 || uv.size() != 4) return false;
    float left = std::min({p[0].x, p[1].x, p[2].x, p[3].x}), bottom = std::min({p[0].y, p[1].y, p[2].y, p[3].y});
    for (int i = 0; i < 4; ++i) {
        if ((uv[i].x != 0 && uv[i].x != 1) || (uv[i].y != 0 && uv[i].y != 1)) return false;
        if ((uv[i].x == 0) != (p[i].x == left) || (uv[i].y == 0) != (p[i].y == bottom)) return false;
    }
    return true;
}

}  // namespace

PaintContext::PaintContext(SDL_Renderer* renderer, FontLibrary& fonts, SDL_Surface* pixels)
    : renderer_(renderer), fonts_(fonts), pixels_(pixels), sprites_(renderer) {}

PaintContext::~PaintContext() {
    for (auto* map : {&texts_, &images_})
        for (auto& [key, c] : *map)
            if (c.tex.texture) SDL_DestroyTexture(c.tex.texture);
}

SDL_Color PaintContext::ToSdlColor(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

void PaintContext::Begin(int width, int height, SDL_Color background) {
    width_ = width;
    height_ = height;
    ++frame_;
    background_ = background;
    cleared_ = false;
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void PaintContext::End() {
    Flush();
    Settle();
    std::erase_if(texts_, [this](auto& entry) {
        if (frame_ - entry.second.lastUsed <= kTextKeepFrames) return false;
        if (entry.second.tex.texture) SDL_DestroyTexture(entry.second.tex.texture);
        return true;
    });
}

void PaintContext::Flush() {
    // Opaque colour needs no blending, which the software rasteriser fills much faster.
    if (!indices_.empty() && !batchTexture_)
        SDL_SetRenderDrawBlendMode(renderer_, batchOpaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (!indices_.empty()) {
        Settle();
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

void PaintContext::Settle() {
    if (cleared_) return;
    cleared_ = true;
    if (pixels_ && FillPixels({0, 0, static_cast<float>(pixels_->w), static_cast<float>(pixels_->h)}, background_))
        return;
    SDL_SetRenderDrawColor(renderer_, background_.r, background_.g, background_.b, background_.a);
    SDL_RenderClear(renderer_);
}

bool PaintContext::FillPixels(const SDL_FRect& r, SDL_Color c) {
    if (!pixels_ || SDL_MUSTLOCK(pixels_) || pixels_->format->BytesPerPixel != 4) return false;
    // SDL's fill streams past the cache, so what is drawn over it next reads it back from memory, and
    // a row that is not whole cache lines costs far more; plain stores leave it in the cache. The
    // rectangle is cut to whole pixels as SDL's software renderer cuts it.
    SDL_Rect whole{static_cast<int>(r.x), static_cast<int>(r.y), std::max(static_cast<int>(r.w), 1),
                   std::max(static_cast<int>(r.h), 1)};
    SDL_Rect in;
    if (!SDL_IntersectRect(&whole, &pixels_->clip_rect, &in)) return true;
    SDL_RenderFlush(renderer_);
    const Uint32 v = SDL_MapRGBA(pixels_->format, c.r, c.g, c.b, c.a);
    auto* first = static_cast<Uint8*>(pixels_->pixels) + static_cast<ptrdiff_t>(in.y) * pixels_->pitch;
    first += static_cast<ptrdiff_t>(in.x) * 4;
    std::fill_n(reinterpret_cast<Uint32*>(first), in.w, v);
    // The other rows are copies of the first: memcpy moves whole vectors, the fill a pixel at a time.
    const size_t bytes = static_cast<size_t>(in.w) * 4;
    for (int y = 1; y < in.h; ++y) std::memcpy(first + static_cast<ptrdiff_t>(y) * pixels_->pitch, first, bytes);
    return true;
}

void PaintContext::Use(SDL_Texture* texture, bool opaque) {
    if (texture != batchTexture_ || opaque != batchOpaque_) {
        Flush();
        batchTexture_ = texture;
        batchOpaque_ = opaque;
    }
}

void PaintContext::Polygon(std::span<const Vec2> points, Color color, const Texture* texture,
                           std::span<const Vec2> uvs) {
    if (points.size() < 3 || color.a <= 0) return;
    SDL_Color c = ToSdlColor(color);
    float x0, y0, x1, y1;
    if (!texture && c.a == 255 && AxisAligned(points, x0, y0, x1, y1)) {
        // An opaque upright rectangle: a plain fill, far cheaper than two triangles in software.
        Flush();
        SDL_FRect r{x0, static_cast<float>(height_) - y1, x1 - x0, y1 - y0};
        // The first thing drawn filling the whole screen (a level's backdrop) is the clear itself: a
        // full screen of pixels written once, not twice. A pixel to spare on each side, as SDL cuts
        // the rectangle to whole pixels.
        if (!cleared_ && r.x <= -1 && r.y <= -1 && r.x + r.w >= static_cast<float>(width_) + 1 &&
            r.y + r.h >= static_cast<float>(height_) + 1) {
            background_ = c;
            Settle();
            return;
        }
        Settle();
        if (FillPixels(r, c)) return;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    if (texture && texture->texture && UprightWhole(points, uvs) && AxisAligned(points, x0, y0, x1, y1)) {
        // The whole picture, upright, into an upright rectangle: one copy rather than two triangles.
        Flush();
        Settle();
        SDL_SetTextureColorMod(texture->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture->texture, c.a);
        // The pixels whose centres the quad covers, as the triangles would take.
        const float left = std::round(x0), right = std::round(x1);
        const float top = std::round(static_cast<float>(height_) - y1);
        const float bottom = std::round(static_cast<float>(height_) - y0);
        SDL_FRect r{left, top, right - left, bottom - top};
        if (r.w >= 1 && r.h >= 1) SDL_RenderCopyF(renderer_, texture->texture, nullptr, &r);
        // Triangles take their tint from the vertices alone.
        SDL_SetTextureColorMod(texture->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture->texture, 255);
        return;
    }
    Use(texture ? texture->texture : nullptr, !texture && c.a == 255);
    int base = static_cast<int>(vertices_.size());
    for (size_t i = 0; i < points.size(); ++i) {
        SDL_FPoint uv{0, 0};
        if (i < uvs.size()) uv = {uvs[i].x, 1.0f - uvs[i].y};  // texture rows run top-down too
        vertices_.push_back(SDL_Vertex{ToSdl(points[i]), c, uv});
    }
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

void PaintContext::Outline(std::span<const Vec2> points, float width, Color color) {
    size_t n = points.size();
    if (n < 3 || width <= 0 || color.a <= 0) return;
    // Signed area tells which side is inside.
    float area = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 &a = points[i], &b = points[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    if (std::fabs(area) < 1e-3f) return;
    float x0, y0, x1, y1;
    if (AxisAligned(points, x0, y0, x1, y1)) {
        // Four bands that do not overlap, each an upright rectangle.
        float w = std::min(width, std::min(x1 - x0, y1 - y0) * 0.5f);
        const Vec2 bands[4][4] = {{{x0, y1 - w}, {x0, y1}, {x1, y1}, {x1, y1 - w}},
                                  {{x0, y0}, {x0, y0 + w}, {x1, y0 + w}, {x1, y0}},
                                  {{x0, y0 + w}, {x0, y1 - w}, {x0 + w, y1 - w}, {x0 + w, y0 + w}},
                                  {{x1 - w, y0 + w}, {x1 - w, y1 - w}, {x1, y1 - w}, {x1, y0 + w}}};
        for (const auto& band : bands) Polygon(band, color);
        return;
    }
    float side = area > 0 ? 1.0f : -1.0f;
    // Each corner moves inwards to where its two edges, pushed in by width, meet.
    std::vector<Vec2> inner(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 prev = points[(i + n - 1) % n], cur = points[i], next = points[(i + 1) % n];
        Vec2 d0 = (cur - prev).normalized(), d1 = (next - cur).normalized();
        Vec2 n0{-d0.y * side, d0.x * side}, n1{-d1.y * side, d1.x * side};
        Vec2 bis = n0 + n1;
        float c = Vec2::Dot(bis, n1);
        inner[i] = c > 0.2f ? cur + bis * (width / c) : cur + n1 * width;
    }
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        Vec2 band[4] = {points[i], points[j], inner[j], inner[i]};
        Polygon(band, color);
    }
}

bool PaintContext::DrawSprite(const Sprite& sprite, const Vec2 (&c)[4], float alpha) {
    if (alpha <= 0) return true;
    if (!sprites_.Has(sprite.name)) return false;
    const Vec2 up = c[1] - c[0], right = c[3] - c[0];
    const float tall = up.magnitude(), wide = right.magnitude();
    if (tall < 0.5f || wide < 0.5f) return true;  // nothing to see
    const int restW = std::max(1, static_cast<int>(std::lround(sprite.restSize.x)));
    const int restH = std::max(1, static_cast<int>(std::lround(sprite.restSize.y)));
    // Which screen side the picture's top edge faces, if it faces one squarely; right must be up
    // turned clockwise (not a mirror image).
    constexpr float e = 1e-3f;
    int turns = -1;
    if (std::fabs(up.x) < e * tall && std::fabs(right.y) < e * wide)
        turns = up.y > 0 && right.x > 0 ? 0 : up.y < 0 && right.x < 0 ? 2 : -1;
    else if (std::fabs(up.y) < e * tall && std::fabs(right.x) < e * wide)
        turns = up.x > 0 && right.y < 0 ? 1 : up.x < 0 && right.y > 0 ? 3 : -1;
    const Color tint = Color::white().WithAlpha(alpha);
    if (turns < 0) {
        Texture tex = sprites_.Get(sprite.name, sprite.body, sprite.accent, restW, restH, 0);
        if (!tex.texture) return false;
        Flush();
        SDL_SetTextureAlphaMod(tex.texture, 255);  // the vertices carry the alpha
        Quad(c, tint, &tex);
        return true;
    }
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    SDL_FRect dst{x0, static_cast<float>(height_) - y1, x1 - x0, y1 - y0};
    int w = restW, h = restH;
    // At rest the texture covers the whole pixels its quad covers, one for one: crisp, the cheapest
    // copy, and track pieces side by side meet without a seam (so a piece may come in two sizes).
    if (std::fabs(wide - static_cast<float>(restW)) < 0.75f && std::fabs(tall - static_cast<float>(restH)) < 0.75f) {
        const float left = std::round(dst.x), top = std::round(dst.y);
        dst = {left, top, std::round(dst.x + dst.w) - left, std::round(dst.y + dst.h) - top};
        const bool across = turns % 2 == 1;
        w = std::max(1, static_cast<int>(across ? dst.h : dst.w));
        h = std::max(1, static_cast<int>(across ? dst.w : dst.h));
    }
    Texture tex = sprites_.Get(sprite.name, sprite.body, sprite.accent, w, h, turns);
    if (!tex.texture) return false;
    Flush();
    Settle();
    SDL_SetTextureAlphaMod(tex.texture, Byte(alpha));
    SDL_RenderCopyF(renderer_, tex.texture, nullptr, &dst);
    return true;
}

PaintContext::Texture PaintContext::Text(const std::string& text, int size, int wrapWidth, FontLibrary::Align align,
                                         bool bold, bool italic) {
    if (text.empty()) return {};
    std::string key = text;
    key += '\x1f';
    key += std::to_string(size) + ',' + std::to_string(wrapWidth) + ',' + std::to_string(static_cast<int>(align)) +
           (bold ? "b" : "") + (italic ? "i" : "");
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        Cached c;
        if (SDL_Surface* s = fonts_.Render(text, size, wrapWidth, align, bold, italic)) {
            c.tex = {SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h};
            if (c.tex.texture) SDL_SetTextureBlendMode(c.tex.texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(s);
        }
        it = texts_.emplace(std::move(key), c).first;
    }
    it->second.lastUsed = frame_;
    return it->second.tex;
}

PaintContext::Texture PaintContext::Image(const std::string& name) {
    if (name.empty()) return {};
    auto it = images_.find(name);
    if (it != images_.end()) return it->second.tex;
    Cached c;
    std::vector<std::string> tried;
    size_t slash = name.find_last_of('/'), dot = name.find_last_of('.');
    std::vector<std::string> candidates;
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        if (std::string p = Resources::PathOf(name.substr(0, dot), name.substr(dot + 1)); !p.empty())
            candidates.push_back(p);
    } else
        for (const char* ext : {"png", "bmp"})
            if (std::string p = Resources::PathOf(name, ext); !p.empty()) candidates.push_back(p);
    for (const auto& path : candidates) {
        tried.push_back(path);
        if (!std::ifstream(path).good()) continue;
        if (SDL_Surface* s = IMG_Load(path.c_str())) {
            c.tex = {SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h};
            if (c.tex.texture) SDL_SetTextureBlendMode(c.tex.texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(s);
            break;
        }
        Log::Error("Image " + path + " cannot be read: " + IMG_GetError());
    }
    if (!c.tex.texture) {
        std::string list;
        for (const auto& t : tried) list += (list.empty() ? "" : ", ") + t;
        Log::Warning("Image \"" + name + "\" not found (" + (list.empty() ? "no file allowed" : list) +
                     "); drawn as a plain colour");
    }
    return images_.emplace(name, c).first->second.tex;
}

}  // namespace platform
