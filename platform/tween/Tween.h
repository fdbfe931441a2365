#pragma once
#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"
#include "platform/core/Ref.h"

namespace platform {

class GameObject;
class Scene;
class TweenSequence;

/// How a looping tween starts its next cycle.
enum class LoopType {
    Restart,  ///< jump back to the start value
    Yoyo,     ///< play backwards, then forwards again
};

/// Anything the tween manager steps: a value tween, a punch, a jump, a path or a sequence.
/// Game code holds a TweenHandle; this is the engine side. Settings are ignored once it ended.
class Tween {
public:
    enum class State : uint8_t { Active, Complete, Killed };

    explicit Tween(float duration, Ease ease = kDefaultEase);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    void SetEase(Ease ease);
    void SetDelay(float seconds);
    /// loops < 0 repeats forever; 0 counts as 1.
    virtual void SetLoops(int loops, LoopType type);
    void SetUnscaled(bool unscaled);
    /// The object this tween acts on: it dies with it and is found by kill-by-target.
    void SetTarget(GameObject* target);
    void SetOnUpdate(std::function<void()> fn);
    void SetOnComplete(std::function<void()> fn);
    /// Only paths reach waypoints; elsewhere this logs a warning.
    virtual void SetOnWaypoint(std::function<void(int)> fn);

    State state() const { return state_; }
    bool active() const { return state_ == State::Active; }
    /// Past its delay: start values have been read.
    bool started() const { return started_; }
    bool unscaled() const { return unscaled_; }
    float delay() const { return delay_; }
    double duration() const { return duration_; }
    int loops() const { return loops_; }
    /// The sequence it is a member of, if any.
    const Tween* parent() const { return parent_; }
    /// Seconds from its first step to its end, delay and loops included (infinite loops count once).
    double fullDuration() const;

    /// Steps a free-standing tween by its clock's delta.
    void Advance(double dt);
    /// Shows the tween t seconds after its first step (its delay included).
    void GotoTime(double t);
    /// Ends it. Completing jumps to the end and fires on-complete once. A sequence member passes this
    /// on to its outermost sequence: members are controlled through their sequence.
    void Kill(bool complete);
    /// True when this tween, or a member of it, acts on object.
    virtual bool AimsAt(const GameObject* object) const;
    /// True when this tween, or a member of it, acts on an object of the scene.
    virtual bool AimsIn(const Scene& scene) const;
    /// False once an object it (or a member) acts on was destroyed.
    virtual bool TargetsAlive() const;
    /// Drops callbacks, accessors and members so captured handles cannot keep each other alive.
    virtual void Release();

protected:
    /// Back to the state of a tween just made with these: for a spare made anew.
    void Reuse(float duration, Ease ease);
    /// Reads start values; called once, when the tween first runs.
    virtual void Begin() {}
    /// Shows eased progress e: 0 is the start, 1 the end; overshooting eases go beyond.
    virtual void Apply(double e) = 0;
    /// Ends it without callbacks (members too).
    virtual void MarkKilled() { state_ = State::Killed; }

    /// Frame deltas are floats: a tween due at 0.25 s must end at frame 15, not 16.
    static constexpr double kTimeEpsilon = 1e-5;

    double duration_ = 0;

private:
    friend class TweenSequence;

    /// Progress shown at the end: yoyo with an even loop count ends where it started.
    double EndProgress() const;
    void JumpToEnd();
    void Finish();

    Ease ease_;
    LoopType loopType_ = LoopType::Restart;
    State state_ = State::Active;
    bool started_ = false;
    bool unscaled_ = false;
    bool hasTarget_ = false;
    int loops_ = 1;
    float delay_ = 0;
    double elapsed_ = 0;
    Ref<GameObject> target_;
    Tween* parent_ = nullptr;  // a TweenSequence
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
};

}  // namespace platform
