#pragma once
#include <memory>
#include <string>

#include "platform/math/Vec2.h"

namespace platform {

/// An authored picture: its name (how the presentation layer finds the pixels) and its own size
/// in pixels. Shared by every image that shows it (held as std::shared_ptr<Sprite>), compared by
/// identity.
struct Sprite {
    static constexpr float kDefaultPixelsPerUnit = 100;

    std::string name;
    Vec2 nativeSize;
    /// Image file under the assets folder; empty: found by name.
    std::string texture = {};
    /// For sprites drawn in the world: pixels per world unit.
    float pixelsPerUnit = kDefaultPixelsPerUnit;
    /// The edges a sliced image keeps at their own size (the rest stretches), in the picture's
    /// pixels from each side.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
        bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    };
    Border border = {};

    /// A shared sprite; a negative size is taken as zero, with a warning naming the sprite.
    static std::shared_ptr<Sprite> Create(std::string name, Vec2 nativeSize, std::string texture = {});
};

}  // namespace platform
