#pragma once
#include <utility>

#include "platform/core/Routine.h"
#include "platform/tween/TweenHandle.h"

namespace platform {

/// A routine wait that resumes once the tween has ended, completed or killed (at once when empty).
/// `co_await WaitForTween(Tweens::Scale(t, 1, 0.2f));`
class WaitForTween {
public:
    explicit WaitForTween(TweenHandle tween) : tween_(std::move(tween)) {}

    detail::ConditionAwaiter operator co_await() { return {this, &Ended}; }

private:
    static bool Ended(void* self) { return !static_cast<WaitForTween*>(self)->tween_.IsActive(); }

    TweenHandle tween_;
};

}  // namespace platform
