/*
 * Moves a Vec3 in a line from the value read at Begin to the end value, with parabolic hops added
 * to y.
 */
#include "platform/TweenJump.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
float Blend(float a, float b, double e) {
    float f = static_cast<float>(e);
    return a * (1 - f) + b * f;
}
}  // namespace

TweenJump::TweenJump(Getter getter, Setter setter, Vec3 endValue, float jumpPower, int numJumps, float duration)
    : Tween(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      end_(endValue),
      power_(jumpPower),
      jumps_(std::max(1, numJumps)) {}

void TweenJump::Release() {
    Tween::Release();
    getter_ = nullptr;
    setter_ = nullptr;
}

void TweenJump::Begin() {
    if (getter_) start_ = getter_();
}

void TweenJump::Apply(double e) {
    if (!setter_) return;
    Vec3 p{Blend(start_.x, end_.x, e), Blend(start_.y, end_.y, e), Blend(start_.z, end_.z, e)};
    // No lift at the ends, so e = 1 sets exactly the end value.
    if (e > 0 && e < 1) {
        double hop = e * jumps_;
        double f = hop - std::floor(hop);
        // Two jumps of power 3: e = 0.25 gives f = 0.5 and the full lift of 3; e = 0.5 gives f =
        // 0, a landing.
        p.y += static_cast<float>(power_ * 4 * f * (1 - f));
    }
    setter_(p);
}

}  // namespace platform
