#pragma once
#include <memory>
#include <string>

#include "platform/Vec2.h"

namespace platform {

/// An authored picture: its name (how the presentation layer finds the pixels) and its own size in pixels.
/// Shared by every image that shows it (held as std::shared_ptr<Sprite>).
struct Sprite {
    std::string name;
    Vec2 nativeSize;
};

}  // namespace platform
