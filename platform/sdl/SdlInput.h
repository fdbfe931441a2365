#pragma once
#include <SDL.h>

#include <optional>

#include "platform/math/Vec2.h"

namespace platform {

/// Turns SDL's mouse, touch, key and text events into the current world's Input events.
///
/// SDL counts rows from the top of the window; the engine's pixels run from the bottom-left (so
/// do cameras, canvases and rect conversions). This is the one place that flips: a point is the
/// centre of the pixel SDL names. Window units are scaled to drawn pixels where they differ.
/// The first finger down is the primary touch until it lifts; the mouse events SDL makes up from
/// touches are dropped, the touch itself is what counts. A touch turns the touchscreen on.
class SdlInput {
public:
    /// The window's size in SDL's event units and the size it is drawn at, in pixels.
    void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    /// Feeds one event; answers whether it was input.
    bool Feed(const SDL_Event& event);
    /// The engine's pixel point for a window point (x right, y down).
    Vec2 ToEngine(float windowX, float windowY) const;

private:
    int windowW_ = 1, windowH_ = 1, pixelW_ = 1, pixelH_ = 1;
    std::optional<SDL_FingerID> primary_;
};

}  // namespace platform
