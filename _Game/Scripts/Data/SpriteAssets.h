#pragma once
#include <memory>
#include <string>

#include "platform/math/Vec2.h"
#include "platform/render/Sprite.h"

namespace Game::Scripts::Data {

/// The game's pictures by asset name ("sprites/coin"): one shared sprite per name for the run, its
/// own size read from the PNG under the assets folder (assets/sprites/, made by make-sprites).
class SpriteAssets {
public:
    SpriteAssets() = delete;

    /// The sprite of that name; an empty name gives none. A picture that is missing or not a PNG
    /// still gives a sprite (drawn as a plain box by the window) of `fallbackSize`, with a warning.
    static std::shared_ptr<platform::Sprite> Named(const std::string& name,
                                                   platform::Vec2 fallbackSize = platform::Vec2(128, 128));
    /// Width and height from a PNG file's header; false when the file is not one.
    static bool ReadPngSize(const std::string& path, platform::Vec2& size);
};

}  // namespace Game::Scripts::Data
