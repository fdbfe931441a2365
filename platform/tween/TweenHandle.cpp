/*
 * Forwards game code's calls to the shared tween, checking first for an empty handle. The handle
 * holds no settings of its own, so its methods are const and each copy returned acts on the same
 * tween. Tween itself ignores settings made after it has ended.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {

bool TweenHandle::IsActive() const { return tween_ && tween_->active(); }

bool TweenHandle::IsPlaying() const { return tween_ && tween_->active() && tween_->started(); }

// A killed tween answers false both here and in IsActive.
bool TweenHandle::IsComplete() const { return tween_ && tween_->state() == Tween::State::Complete; }

void TweenHandle::Kill(bool complete) const {
    // Held locally: a completion may drop the last other reference to this tween.
    if (auto t = tween_) t->Kill(complete);
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (tween_) tween_->SetEase(ease);
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    if (tween_) tween_->SetDelay(seconds);
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
    if (tween_) tween_->SetLoops(loops, type);
    return *this;
}

TweenHandle TweenHandle::SetUpdate(bool unscaled) const {
    if (tween_) tween_->SetUnscaled(unscaled);
    return *this;
}

TweenHandle TweenHandle::SetTarget(GameObject* target) const {
    if (tween_) tween_->SetTarget(target);
    return *this;
}

TweenHandle TweenHandle::SetTarget(Component* target) const {
    // The tween is tied to the component's GameObject, not to the component. The conditional has
    // type GameObject* even for null, so it selects the other overload, and null clears the
    // target.
    return SetTarget(target ? &target->gameObject() : nullptr);
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> fn) const {
    if (tween_) tween_->SetOnUpdate(std::move(fn));
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> fn) const {
    if (tween_) tween_->SetOnComplete(std::move(fn));
    return *this;
}

TweenHandle TweenHandle::OnWaypoint(std::function<void(int)> fn) const {
    // A virtual call: tweens that are not paths log a warning and drop fn.
    if (tween_) tween_->SetOnWaypoint(std::move(fn));
    return *this;
}

}  // namespace platform
