#pragma once
#include "platform/input/ButtonControl.h"
#include "platform/math/Vec2.h"

namespace platform {

enum class MouseButton { Left, Right };

/// The mouse as seen in the current frame. Written only by Input.
class Mouse {
public:
    /// Screen pixels, origin bottom-left, y up.
    Vec2 position() const { return position_; }
    const ButtonControl& leftButton() const { return left_; }
    const ButtonControl& rightButton() const { return right_; }
    const ButtonControl& button(MouseButton b) const { return b == MouseButton::Left ? left_ : right_; }

private:
    friend class Input;

    Vec2 position_;
    ButtonControl left_, right_;
};

}  // namespace platform
