#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>

namespace platform {

/// A picture in memory with a software renderer drawing into it: screenshots and pixel tests,
/// no display needed.
class OffscreenTarget {
public:
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Pixel&) const = default;
    };

    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    /// False when the picture or its renderer could not be made (the log says why).
    bool ok() const { return renderer_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }
    /// The picture its renderer draws into.
    SDL_Surface* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    /// The pixel in column x from the left, row y from the top (as in the saved picture).
    Pixel At(int x, int y) const;
    /// Writes the picture as a PNG; false, logged with the file's name, when that fails.
    bool SavePng(const std::string& path) const;

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform
