#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/math/Color.h"
#include "platform/sdl/PaintSurface.h"

namespace platform {

/// The art library's pictures as textures: our own vector drawings (assets/art/NAME.svg),
/// rasterised with librsvg once per name, colours, size and quarter turn, and kept for the run.
///
/// A drawing is painted in placeholder colours that the sprite's colours replace before it is
/// read: #ff00ff the body, #b000b0 its shade, #ff99ff its light, #00ffff the accent. So one file
/// serves every train colour, and a file opened as it is shows magenta where the colour goes.
class SpriteCache {
public:
    using Texture = PaintSurface::Texture;

    explicit SpriteCache(SDL_Renderer* renderer);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    /// The drawing fitted into width × height pixels, then turned by `turns` quarter turns
    /// clockwise (the texture is height × width for an odd turn). A missing or broken drawing is
    /// said once and gives a null texture.
    Texture Get(std::string_view name, Color body, Color accent, int width, int height, int turns);
    /// Whether the drawing can be had (read on first use).
    bool Has(std::string_view name);

    /// The drawing's text with its placeholder colours replaced.
    static std::string Recolour(std::string_view svg, Color body, Color accent);
    /// Straight-alpha pixels of a drawing, row by row, each R, G, B, A bytes in memory (SDL's
    /// RGBA32); empty when it cannot be read.
    static std::vector<uint32_t> Rasterise(const std::string& svg, int width, int height, int turns,
                                           std::string& error);
    /// Rasterisations so far (each is a new texture).
    int64_t made() const { return made_; }

private:
    struct Key {
        std::string name;
        uint32_t body, accent;
        int width, height, turns;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    const std::string* Source(std::string_view name);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, std::string> sources_;  // empty text: missing or unreadable
    std::unordered_map<Key, Texture, KeyHash> textures_;
    Key probe_;  // reused for look-ups, so a drawn sprite allocates nothing
    int64_t made_ = 0;
};

}  // namespace platform
