/*
 * Builds shared sprites, leaving pixels per unit and border at their defaults.
 */
#include "platform/render/Sprite.h"

#include "platform/io/Log.h"

namespace platform {

std::shared_ptr<Sprite> Sprite::Create(std::string name, Vec2 nativeSize, std::string texture) {
    if (nativeSize.x < 0 || nativeSize.y < 0) {
        Log::Warning("Sprite \"" + name + "\": negative size " + nativeSize.ToString() + " taken as zero");
        // Each axis is clamped on its own: (-4, 20) becomes (0, 20).
        nativeSize = {nativeSize.x < 0 ? 0 : nativeSize.x, nativeSize.y < 0 ? 0 : nativeSize.y};
    }
    return std::make_shared<Sprite>(Sprite{std::move(name), nativeSize, std::move(texture)});
}

}  // namespace platform
