#pragma once
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform {

class Component;
class GameObject;

/// Game code's handle to a tween or sequence. Copies share the tween; keeping one never keeps the
/// tween running, and using one after the tween ended (or on an empty handle) does nothing.
/// Setters return the handle so settings chain: Tweens::Scale(t, 1, 0.2f).SetEase(Ease::OutBack).
/// Members of a sequence are controlled through the sequence: killing one kills the sequence.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<Tween> tween) : tween_(std::move(tween)) {}

    bool empty() const { return !tween_; }
    /// Still scheduled: neither complete nor killed.
    bool IsActive() const;
    /// Active and past its delay.
    bool IsPlaying() const;
    /// Reached its end (on its own or killed with completing).
    bool IsComplete() const;
    /// Ends it; completing jumps to the end value and fires on-complete once.
    void Kill(bool complete = false) const;

    TweenHandle SetEase(Ease ease) const;
    TweenHandle SetDelay(float seconds) const;
    /// loops < 0 repeats forever.
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// true: runs on the real clock, untouched by the time scale.
    TweenHandle SetUpdate(bool unscaled) const;
    /// Records what it acts on, for kill-by-target and so it dies with the object.
    TweenHandle SetTarget(GameObject* target) const;
    TweenHandle SetTarget(Component* target) const;
    TweenHandle OnUpdate(std::function<void()> fn) const;
    TweenHandle OnComplete(std::function<void()> fn) const;
    /// Path tweens: fn(k) when waypoint k of the list given is reached.
    TweenHandle OnWaypoint(std::function<void(int)> fn) const;

    const std::shared_ptr<Tween>& tween() const { return tween_; }
    bool operator==(const TweenHandle& o) const { return tween_ == o.tween_; }

private:
    std::shared_ptr<Tween> tween_;
};

}  // namespace platform
