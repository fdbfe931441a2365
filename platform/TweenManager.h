#pragma once
#include <cstddef>

namespace platform {

/// Steps every tween and sequence of a world once per frame.
class TweenManager {
public:
    void Tick(float deltaTime, float unscaledDeltaTime);
    void KillAll(bool complete = false);
    size_t count() const { return 0; }
};

}  // namespace platform
