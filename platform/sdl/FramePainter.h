#pragma once
#include <SDL.h>

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/PaintContext.h"

namespace platform {

class OffscreenTarget;

/// Draws whole frames of the current world into an SDL renderer (a window's or an offscreen one):
/// the cameras in depth order (the first one's background clears the frame; black without a
/// camera), each followed by the particles it sees, then the root canvases, camera canvases below
/// overlays, each set by sort order and then in the order they came. While it lives, UI texts take
/// their layout sizes from its font.
class FramePainter {
public:
    explicit FramePainter(SDL_Renderer* renderer);
    /// Into a picture in memory, whose pixels it clears itself.
    explicit FramePainter(OffscreenTarget& target);
    ~FramePainter();
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;

    /// Draws the current world as it stands, width × height pixels (the engine's Screen size).
    void Draw(int width, int height);
    FontLibrary& fonts() { return fonts_; }
    PaintContext& context() { return ctx_; }

private:
    FramePainter(SDL_Renderer* renderer, SDL_Surface* pixels);

    FontLibrary fonts_;
    PaintContext ctx_;
};

}  // namespace platform
