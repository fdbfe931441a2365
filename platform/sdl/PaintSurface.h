#pragma once
#include <SDL.h>

#include <span>
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/sdl/FontLibrary.h"

namespace platform {

/// The verbs the painters draw with. PaintContext draws them into an SDL renderer; tests put a
/// recorder in its place and compare the calls (which picture, in which corners) rather than pixels.
///
/// Points are engine screen pixels (origin bottom-left, y up).
class PaintSurface {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    /// A picture of the art library (assets/art/NAME.svg) in the colours it is drawn with, and its
    /// size in pixels at rest: what it is rasterised at, once. The quad it lands in may differ for
    /// a while (a car that swells in, a bump).
    struct Sprite {
        std::string_view name;
        Color body = Color::white();
        Color accent = Color::white();
        Vec2 restSize;
        bool operator==(const Sprite&) const = default;
    };

    virtual ~PaintSurface() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    /// A convex polygon (a fan from its first point), optionally textured with per-point uvs.
    virtual void Polygon(std::span<const Vec2> points, Color color, const Texture* texture = nullptr,
                         std::span<const Vec2> uvs = {}) = 0;
    /// The polygon's rim, width pixels wide inside its edges.
    virtual void Outline(std::span<const Vec2> points, float width, Color color) = 0;
    /// The texture of a text (white, tinted by the vertex colour); null texture for none.
    virtual Texture Text(const std::string& text, int size, int wrapWidth, FontLibrary::Align align,
                         bool bold = false, bool italic = false) = 0;
    /// The picture of an asset image; null texture when it cannot be loaded.
    virtual Texture Image(const std::string& name) = 0;
    /// A sprite into a quad by its picture's corners (bottom-left, top-left, top-right,
    /// bottom-right), so the corners' order turns it. False when there is no such picture: the
    /// caller draws something else.
    virtual bool DrawSprite(const Sprite& sprite, const Vec2 (&corners)[4], float alpha = 1) = 0;

    /// A quad by its corners in order (bottom-left, top-left, top-right, bottom-right for textures).
    void Quad(const Vec2 (&corners)[4], Color color, const Texture* texture = nullptr) {
        static const Vec2 kUvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        Polygon(corners, color, texture, texture ? std::span<const Vec2>(kUvs) : std::span<const Vec2>());
    }
};

}  // namespace platform
