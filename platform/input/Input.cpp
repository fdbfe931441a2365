/*
 * Turns injected device events into one steady input snapshot per frame. The static calls look up
 * the current world's instance; injectors append to its pending_ queue, and BeginFrame drains that
 * queue in order into the mouse, touch, key and text state that readers see. Edge flags and text
 * are cleared just before the queue is applied, while positions and held buttons carry over.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/core/World.h"

namespace platform {

Input& Input::Current() { return World::Get().system<Input>(); }

// The pointer aims into the optional's own storage, so it must not be kept past
// SetMouseEnabled(false) or the end of the world.
const Mouse* Input::mouse() {
    auto& m = Current().mouse_;
    return m ? &*m : nullptr;
}

const Touchscreen* Input::touchscreen() {
    auto& t = Current().touch_;
    return t ? &*t : nullptr;
}

// An out-of-range key, Key::Count included, reads as a shared button that is never down.
const ButtonControl& Input::key_(Key key) {
    static const ButtonControl none;
    size_t i = static_cast<size_t>(key);
    return i < kKeyCount ? Current().keys_[i] : none;
}

void Input::SetMouseEnabled(bool enabled) {
    Input& in = Current();
    // Enabling a mouse that is already present must not reset its position and buttons.
    if (enabled == in.mouse_.has_value()) return;
    if (enabled) {
        in.mouse_.emplace();
    } else {
        in.mouse_.reset();
        // Otherwise, switching the mouse off and on again before the next frame would replay old
        // events on the fresh one.
        std::erase_if(in.pending_, [](const Event& e) { return e.kind == Kind::MouseMove || e.kind == Kind::MouseButton; });
    }
}

void Input::SetTouchscreenEnabled(bool enabled) {
    Input& in = Current();
    if (enabled == in.touch_.has_value()) return;
    if (enabled) {
        in.touch_.emplace();
    } else {
        in.touch_.reset();
        std::erase_if(in.pending_, [](const Event& e) { return e.kind == Kind::TouchMove || e.kind == Kind::Touch; });
    }
}

void Input::InjectMouseMove(Vec2 p) {
    if (Current().mouse_) Current().Queue({Kind::MouseMove, p});
}

void Input::InjectMouseButton(MouseButton button, bool down, Vec2 p) {
    if (Current().mouse_) Current().Queue({Kind::MouseButton, p, down, static_cast<int>(button)});
}

void Input::InjectTouchMove(Vec2 p) {
    if (Current().touch_) Current().Queue({Kind::TouchMove, p});
}

void Input::InjectTouch(bool down, Vec2 p) {
    if (Current().touch_) Current().Queue({Kind::Touch, p, down});
}

void Input::InjectPointer(Vec2 p, bool down) {
    if (Current().touch_)
        InjectTouch(down, p);
    else
        InjectMouseButton(MouseButton::Left, down, p);
}

void Input::InjectMove(Vec2 p) {
    if (Current().touch_)
        InjectTouchMove(p);
    else
        InjectMouseMove(p);
}

void Input::InjectKey(Key key, bool down) {
    // BeginFrame indexes keys_ with this code unchecked, so the range must be enforced here.
    if (static_cast<size_t>(key) >= kKeyCount) return;
    Current().Queue({Kind::Key, {}, down, static_cast<int>(key)});
}

void Input::InjectText(std::string utf8) {
    if (!utf8.empty()) Current().Queue({Kind::Text, {}, false, 0, std::move(utf8)});
}

void Input::Press(ButtonControl& b, bool down) {
    // Repeated downs (key repeat) or stray ups change nothing.
    if (down == b.isPressed) return;
    // Edge flags add up over a batch: a held button that goes up and down again ends with both
    // flags set and isPressed true.
    b.isPressed = down;
    (down ? b.pressedThisFrame : b.releasedThisFrame) = true;
}

void Input::BeginFrame() {
    auto clearEdges = [](ButtonControl& b) { b.pressedThisFrame = b.releasedThisFrame = false; };
    if (mouse_) {
        clearEdges(mouse_->left_);
        clearEdges(mouse_->right_);
    }
    if (touch_) clearEdges(touch_->press_);
    for (auto& k : keys_) clearEdges(k);
    text_.clear();

    // Moving takes the whole batch without copying; the clear() after it is needed because a
    // moved-from vector's contents are unspecified.
    std::vector<Event> events = std::move(pending_);
    pending_.clear();
    for (Event& e : events) {
        switch (e.kind) {
            case Kind::MouseMove:
                if (mouse_) mouse_->position_ = e.pos;
                break;
            case Kind::MouseButton:
                if (!mouse_) break;
                mouse_->position_ = e.pos;
                Press(e.code == static_cast<int>(MouseButton::Left) ? mouse_->left_ : mouse_->right_, e.down);
                break;
            case Kind::TouchMove:
                if (touch_) touch_->position_ = e.pos;
                break;
            case Kind::Touch:
                if (!touch_) break;
                touch_->position_ = e.pos;
                Press(touch_->press_, e.down);
                break;
            case Kind::Key:
                Press(keys_[static_cast<size_t>(e.code)], e.down);
                break;
            case Kind::Text:
                text_ += e.text;
                break;
        }
    }
}

}  // namespace platform
