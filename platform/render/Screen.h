#pragma once

namespace platform {

/// The size of the game's screen in pixels, shared by the whole process.
/// Headless runs keep the portrait default; the window layer and tests set it.
class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int width();
    static int height();
    /// Sizes below one pixel are raised to one, so aspect ratios stay finite.
    static void SetResolution(int width, int height);
    static float aspect() { return static_cast<float>(width()) / static_cast<float>(height()); }
};

}  // namespace platform
