#pragma once
#include <cstdint>

namespace platform {

/// The current world's clocks, in seconds.
struct Time {
    /// Game clock since start (scaled).
    static float time();
    static float deltaTime();
    /// Real clock since start (not affected by the time scale).
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float timeScale();
    static void setTimeScale(float scale);
    static float fixedDeltaTime();
    static int64_t frameCount();
};

}  // namespace platform
