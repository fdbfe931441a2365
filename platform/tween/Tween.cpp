/*
 * Carries a single tween from its delay to its end, turning elapsed time into eased progress for
 * the subclass's Apply. Advance adds a delta and hands over to GotoTime, which runs Begin once,
 * picks the loop cycle and detects the end. Apply and the callbacks run outside code that may kill
 * this tween, so active() is checked again before going on. A natural end and a completing Kill
 * both finish through Finish, which is entered only while active, so on-complete fires once per
 * run.
 */
#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/io/Log.h"

namespace platform {

// The test is written so that a negative or NaN duration becomes 0.
Tween::Tween(float duration, Ease ease) : duration_(duration > 0 ? duration : 0), ease_(ease) {}

// Resets the fields of this class, so one added here needs a line too, or a reused spare would
// carry over its old value.
void Tween::Reuse(float duration, Ease ease) {
    duration_ = duration > 0 ? duration : 0;
    ease_ = ease;
    loopType_ = LoopType::Restart;
    state_ = State::Active;
    started_ = false;
    unscaled_ = false;
    hasTarget_ = false;
    loops_ = 1;
    delay_ = 0;
    elapsed_ = 0;
    target_ = nullptr;
    parent_ = nullptr;
    onUpdate_ = nullptr;
    onComplete_ = nullptr;
}

void Tween::SetEase(Ease ease) {
    if (active()) ease_ = ease;
}

void Tween::SetDelay(float seconds) {
    if (active()) delay_ = seconds > 0 ? seconds : 0;
}

void Tween::SetLoops(int loops, LoopType type) {
    if (!active()) return;
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
}

void Tween::SetUnscaled(bool unscaled) {
    if (active()) unscaled_ = unscaled;
}

void Tween::SetTarget(GameObject* target) {
    if (!active()) return;
    target_ = target;
    // Kept apart from target_ so that a destroyed target, which reads as null, can be told from a
    // tween that never had one.
    hasTarget_ = target != nullptr;
}

void Tween::SetOnUpdate(std::function<void()> fn) {
    if (active()) onUpdate_ = std::move(fn);
}

void Tween::SetOnComplete(std::function<void()> fn) {
    if (active()) onComplete_ = std::move(fn);
}

void Tween::SetOnWaypoint(std::function<void(int)>) {
    Log::Warning("Tween: a waypoint callback was set on a tween that is not a path; it will never fire");
}

double Tween::fullDuration() const {
    // A delay of 0.5 with three loops of 2 seconds gives 6.5.
    return delay_ + duration_ * (loops_ > 0 ? loops_ : 1);
}

void Tween::Advance(double dt) {
    if (!active()) return;
    if (!TargetsAlive()) {
        MarkKilled();
        return;
    }
    GotoTime(elapsed_ + dt);
}

void Tween::GotoTime(double t) {
    if (!active()) return;
    // Tests this tween's own target only; Advance asks the virtual TargetsAlive, which may cover
    // members too.
    if (hasTarget_ && !target_) {
        MarkKilled();
        return;
    }
    elapsed_ = t;
    if (t + kTimeEpsilon < delay_) return;
    if (!started_) {
        started_ = true;
        Begin();
        if (!active()) return;
    }
    double local = t - delay_;
    if (local < 0) local = 0;
    // The zero-duration test comes first and guards the division below; such a tween ends at once,
    // even when set to loop forever.
    if (duration_ <= 0 || (loops_ > 0 && local + kTimeEpsilon >= duration_ * loops_)) {
        Apply(EndProgress());
        if (!active()) return;
        if (onUpdate_) onUpdate_();
        if (active()) Finish();
        return;
    }
    double cycles = local / duration_;
    double whole = std::floor(cycles);
    double frac = cycles - whole;
    // Odd cycles of a yoyo run in reverse: with duration 2 and local 2.5, cycles is 1.25, so cycle
    // 1 shows Evaluate at 1 - 0.25 = 0.75.
    bool backwards = loopType_ == LoopType::Yoyo && static_cast<int64_t>(whole) % 2 == 1;
    Apply(Evaluate(ease_, backwards ? 1 - frac : frac));
    if (!active()) return;
    if (onUpdate_) onUpdate_();
}

void Tween::Kill(bool complete) {
    if (parent_) {
        Tween* root = parent_;
        while (root->parent_) root = root->parent_;
        root->Kill(complete);
        return;
    }
    if (!active()) return;
    // With a destroyed target even a completing kill shows no end value and fires no callback.
    if (!complete || !TargetsAlive()) {
        MarkKilled();
        return;
    }
    JumpToEnd();
}

bool Tween::AimsAt(const GameObject* object) const {
    return hasTarget_ && object && target_.get() == object;
}

bool Tween::AimsIn(const Scene& scene) const {
    const GameObject* target = target_.get();
    return hasTarget_ && target && target->scene() == &scene;
}

bool Tween::TargetsAlive() const { return !hasTarget_ || target_; }

void Tween::Release() {
    if (active()) MarkKilled();
    onUpdate_ = nullptr;
    onComplete_ = nullptr;
    parent_ = nullptr;
}

double Tween::EndProgress() const {
    return loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0 ? 0.0 : 1.0;
}

// A tween killed during its delay still needs Begin, since Apply works from the start values read
// there.
void Tween::JumpToEnd() {
    if (!started_) {
        started_ = true;
        Begin();
        if (!active()) return;
    }
    Apply(EndProgress());
    if (!active()) return;
    if (onUpdate_) onUpdate_();
    if (active()) Finish();
}

void Tween::Finish() {
    // Marked first: a completion that kills this tween (or its target) finds nothing left to do.
    state_ = State::Complete;
    if (onComplete_) onComplete_();
}

}  // namespace platform
