/*
 * Hands out shared sprites by asset name, sized from the PNG header without decoding any pixels.
 * Named keeps them in a map for the life of the program and calls ReadPngSize only on a miss.
 */
#include "_Game/Scripts/Data/SpriteAssets.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <map>

#include "platform/io/Log.h"
#include "platform/io/Resources.h"

namespace Game::Scripts::Data {

bool SpriteAssets::ReadPngSize(const std::string& path, platform::Vec2& size) {
    std::ifstream in(path, std::ios::binary);
    // The 24 bytes are the signature (0-7), the first chunk's length (8-11) and type (12-15), then
    // width and height; a shorter file fails the read.
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (head[i] != kSignature[i]) return false;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
    // PNG stores numbers high byte first: 0, 0, 1, 0 gives 256.
    auto be32 = [&](int at) {
        return (uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) | (uint32_t(head[at + 2]) << 8) |
               uint32_t(head[at + 3]);
    };
    size = platform::Vec2(static_cast<float>(be32(16)), static_cast<float>(be32(20)));
    return true;
}

std::shared_ptr<platform::Sprite> SpriteAssets::Named(const std::string& name, platform::Vec2 fallbackSize) {
    if (name.empty()) return nullptr;
    // Keyed by the assets folder too: tests point it elsewhere.
    static std::map<std::string, std::shared_ptr<platform::Sprite>> sprites;
    // A reference into the map, so the assignment below fills the cache, for fallback boxes too.
    auto& sprite = sprites[platform::Resources::Root() + "|" + name];
    if (sprite) return sprite;
    platform::Vec2 size = fallbackSize;
    const std::string path = platform::Resources::PathOf(name, "png");
    if (path.empty() || !ReadPngSize(path, size)) {
        platform::Log::Warning("Sprite \"" + name + "\": no PNG at " + (path.empty() ? name : path) +
                               "; it shows as a plain box");
        size = fallbackSize;
    }
    sprite = platform::Sprite::Create(name, size);
    return sprite;
}

}  // namespace Game::Scripts::Data
