#pragma once
#include <functional>
#include <memory>

#include "platform/tween/TweenHandle.h"

namespace platform {

class TweenSequence;

/// Handle to a timeline of tweens (see Tweens::NewSequence). Build it right away, in the frame it
/// was made: once it first runs the timeline is fixed. Set a member's delay and loops before adding
/// it; a member already running, ended, or in another sequence is refused with a warning.
/// Members run on the sequence's clock and are controlled through it.
class Sequence : public TweenHandle {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<TweenSequence> sequence);

    /// Starts when everything placed so far has ended.
    Sequence Append(const TweenHandle& tween) const;
    /// Starts together with the last tween, interval or callback placed.
    Sequence Join(const TweenHandle& tween) const;
    /// Starts atTime seconds into the timeline.
    Sequence Insert(float atTime, const TweenHandle& tween) const;
    Sequence AppendInterval(float seconds) const;
    /// Shifts everything placed so far later by seconds.
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> fn) const;
    Sequence InsertCallback(float atTime, std::function<void()> fn) const;

    /// Delay before the timeline starts.
    Sequence SetDelay(float seconds) const;
    /// Eases the whole timeline (linear by default). Keep to eases that do not overshoot.
    Sequence SetEase(Ease ease) const;
    Sequence SetUpdate(bool unscaled) const;
    Sequence SetTarget(GameObject* target) const;
    Sequence SetTarget(Component* target) const;
    Sequence OnUpdate(std::function<void()> fn) const;
    Sequence OnComplete(std::function<void()> fn) const;

    /// Length of the timeline so far, its start delay not counted.
    float duration() const;

private:
    TweenSequence* sequence() const;
};

}  // namespace platform
