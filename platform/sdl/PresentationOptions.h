#pragma once
#include <string>

namespace platform {

/// How the game is shown: a window of this size, or one offscreen picture.
struct PresentationOptions {
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    int width = kDefaultWidth;
    int height = kDefaultHeight;
    /// Frames to run: -1 until the player quits (a window) or 1 (a screenshot).
    int frames = -1;
    /// Set: render offscreen and write this PNG after the frames instead of opening a window.
    std::string screenshot;
};

}  // namespace platform
