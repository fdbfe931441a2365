#pragma once
#include "platform/input/ButtonControl.h"
#include "platform/math/Vec2.h"

namespace platform {

/// The touchscreen's primary touch as seen in the current frame. Written only by Input.
class Touchscreen {
public:
    /// Screen pixels, origin bottom-left, y up; the last place the primary touch was seen.
    Vec2 position() const { return position_; }
    /// The primary touch's contact: pressed when the finger lands, released when it lifts.
    const ButtonControl& press() const { return press_; }

private:
    friend class Input;

    Vec2 position_;
    ButtonControl press_;
};

}  // namespace platform
