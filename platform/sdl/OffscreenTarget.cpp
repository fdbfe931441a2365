/*
 * Pairs a memory surface with a software renderer that draws into it, and flushes the renderer's
 * queued commands before pixels are read or saved.
 */
#include "platform/sdl/OffscreenTarget.h"

#include <SDL_image.h>

#include "platform/io/Log.h"

namespace platform {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    // This format stores bytes as r, g, b, a on any processor, which At relies on.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        Log::Error("Offscreen picture of " + std::to_string(width) + "x" + std::to_string(height) +
                   " cannot be made: " + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) Log::Error(std::string("Offscreen renderer cannot be made: ") + SDL_GetError());
}

// The renderer draws into the surface, so it goes first.
OffscreenTarget::~OffscreenTarget() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

OffscreenTarget::Pixel OffscreenTarget::At(int x, int y) const {
    // Outside the picture the answer is all zeros, the same as a clear black pixel.
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    SDL_RenderFlush(renderer_);
    // Rows are pitch bytes apart, which may exceed width * 4.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
    const uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool OffscreenTarget::SavePng(const std::string& path) const {
    if (!surface_) return false;
    SDL_RenderFlush(renderer_);
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        Log::Error("Screenshot " + path + " cannot be written: " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace platform
