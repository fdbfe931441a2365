/*
 * Blends from the start point read in Begin to the end point and adds the hops to y.
 */
#include "platform/tween/TweenJump.h"

#include <algorithm>
#include <cmath>

namespace platform {
// A jump count below one becomes a single hop.
TweenJump::TweenJump(Getter getter, Setter setter, Vec3 endValue, float jumpPower, int numJumps, float duration)
    : TweenAccessor(std::move(getter), std::move(setter), duration),
      end_(endValue),
      power_(jumpPower),
      jumps_(std::max(1, numJumps)) {}

void TweenJump::Begin() { Read(start_); }

void TweenJump::Apply(double e) {
    if (!canWrite()) return;
    Vec3 p{TweenBlend(start_.x, end_.x, e), TweenBlend(start_.y, end_.y, e), TweenBlend(start_.z, end_.z, e)};
    if (e > 0 && e < 1) {
        double hop = e * jumps_;
        double f = hop - std::floor(hop);
        // 4 * f * (1 - f) peaks at 1 mid-hop: with two jumps, e = 0.25 gives f = 0.5 and the full
        // power_.
        p.y += static_cast<float>(power_ * 4 * f * (1 - f));
    }
    Write(p);
}

}  // namespace platform
