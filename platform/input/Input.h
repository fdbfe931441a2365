#pragma once
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/ButtonControl.h"
#include "platform/input/Key.h"
#include "platform/input/Mouse.h"
#include "platform/input/Touchscreen.h"
#include "platform/math/Vec2.h"
#include "platform/core/WorldSystem.h"

namespace platform {

/// The raw pointer and key state of the current world, one snapshot per frame.
///
/// Events are injected between or during frames (by the SDL layer, by tests, by scripted runs)
/// and queue up; the next frame's BeginFrame applies them in order, before any other system
/// or hook runs. So an injected event is visible from the next frame on, and its pressed/released
/// flags hold for exactly that one frame. The static calls act on World::Get().
///
/// Devices: a mouse is present at start and a touchscreen is not (a desktop); either can be
/// switched at once. Events for an absent device are dropped.
class Input final : public WorldSystem {
public:
    static constexpr int kOrder = -1000;
    int order() const override { return kOrder; }
    void BeginFrame() override;

    /// The current world's input system (made on first use).
    static Input& Current();

    // Reading (game code).
    /// The mouse, or null when the device has none.
    static const Mouse* mouse();
    /// The touchscreen, or null when the device has none.
    static const Touchscreen* touchscreen();
    static bool GetKeyDown(Key key) { return key_(key).pressedThisFrame; }
    static bool GetKey(Key key) { return key_(key).isPressed; }
    static bool GetKeyUp(Key key) { return key_(key).releasedThisFrame; }
    /// UTF-8 text typed in the events that led into this frame.
    static const std::string& textThisFrame() { return Current().text_; }

    // Devices (apply at once; switching one off drops its state and its queued events).
    static void SetMouseEnabled(bool enabled);
    static void SetTouchscreenEnabled(bool enabled);

    // Injection (visible from the next frame).
    static void InjectMouseMove(Vec2 screenPos);
    static void InjectMouseButton(MouseButton button, bool down, Vec2 screenPos);
    static void InjectTouchMove(Vec2 screenPos);
    static void InjectTouch(bool down, Vec2 screenPos);
    /// The primary pointer: the touchscreen when there is one, else the mouse's left button.
    static void InjectPointer(Vec2 screenPos, bool down);
    static void InjectMove(Vec2 screenPos);
    static void InjectKey(Key key, bool down);
    static void InjectText(std::string utf8);

private:
    enum class Kind { MouseMove, MouseButton, TouchMove, Touch, Key, Text };
    struct Event {
        Event(Kind k, Vec2 p = {}, bool d = false, int c = 0, std::string t = {})
            : kind(k), pos(p), down(d), code(c), text(std::move(t)) {}
        Kind kind;
        Vec2 pos;
        bool down;
        int code;  // mouse button or key
        std::string text;
    };

    static const ButtonControl& key_(Key key);
    static void Press(ButtonControl& b, bool down);
    void Queue(Event e) { pending_.push_back(std::move(e)); }

    std::optional<Mouse> mouse_ = Mouse{};
    std::optional<Touchscreen> touch_;
    std::array<ButtonControl, kKeyCount> keys_{};
    std::string text_;
    std::vector<Event> pending_;
};

}  // namespace platform
