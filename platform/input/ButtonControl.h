#pragma once

namespace platform {

/// One button's state for the current frame (mouse button, touch press or key).
struct ButtonControl {
    /// Went down during the events that led into this frame.
    bool pressedThisFrame = false;
    /// Went up during the events that led into this frame.
    bool releasedThisFrame = false;
    /// Down at the start of this frame. A press and release in the same batch leave it false,
    /// with both edge flags set.
    bool isPressed = false;
};

}  // namespace platform
