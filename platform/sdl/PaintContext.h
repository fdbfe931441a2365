#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/PaintSurface.h"
#include "platform/sdl/SpriteCache.h"

namespace platform {

/// What the world and UI painters draw through: one SDL renderer, the frame's triangles batched per
/// texture, and the textures of texts, images and sprites kept between frames.
///
/// Points handed in are engine screen pixels (origin bottom-left, y up); the one flip to SDL's
/// top-down rows happens here.
class PaintContext : public PaintSurface {
public:
    /// pixels: the picture a software renderer draws into, when known, so the clear writes it directly.
    PaintContext(SDL_Renderer* renderer, FontLibrary& fonts, SDL_Surface* pixels = nullptr);
    ~PaintContext();
    PaintContext(const PaintContext&) = delete;
    PaintContext& operator=(const PaintContext&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    FontLibrary& fonts() { return fonts_; }
    /// Starts a frame of width × height pixels on a screen cleared to background (opaque).
    void Begin(int width, int height, SDL_Color background);
    /// Draws what is batched and drops textures unused for a while.
    void End();
    int width() const override { return width_; }
    int height() const override { return height_; }
    /// Seconds of the frame, for blinking carets.
    double time = 0;

    /// Engine screen point → SDL pixel position.
    SDL_FPoint ToSdl(Vec2 p) const { return {p.x, static_cast<float>(height_) - p.y}; }

    void Polygon(std::span<const Vec2> points, Color color, const Texture* texture = nullptr,
                 std::span<const Vec2> uvs = {}) override;
    void Outline(std::span<const Vec2> points, float width, Color color) override;
    /// Draws what is batched now.
    void Flush();

    Texture Text(const std::string& text, int size, int wrapWidth, FontLibrary::Align align, bool bold = false,
                 bool italic = false) override;
    /// The picture of an asset image (a path under the assets folder, extension optional); null
    /// texture (said once per name) when it cannot be loaded.
    Texture Image(const std::string& name) override;
    /// An upright quad (the picture's top edge along any screen side) is one copy of a texture
    /// rasterised at that turn; any other is the upright texture on two triangles.
    bool DrawSprite(const Sprite& sprite, const Vec2 (&corners)[4], float alpha = 1) override;
    SpriteCache& sprites() { return sprites_; }

private:
    struct Cached {
        Texture tex;
        int64_t lastUsed = 0;
    };

    void Use(SDL_Texture* texture, bool opaque);
    /// Clears the screen, if the frame has not yet, before the first thing drawn.
    void Settle();
    /// Writes an opaque rectangle (SDL pixels) straight into the picture; false without one.
    bool FillPixels(const SDL_FRect& r, SDL_Color c);
    static SDL_Color ToSdlColor(Color c);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    SDL_Surface* pixels_;
    int width_ = 0, height_ = 0;
    int64_t frame_ = 0;
    SDL_Color background_{0, 0, 0, 255};
    bool cleared_ = true;
    SDL_Texture* batchTexture_ = nullptr;
    bool batchOpaque_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::unordered_map<std::string, Cached> texts_;
    std::unordered_map<std::string, Cached> images_;
    SpriteCache sprites_;
};

}  // namespace platform
