#include "platform/tween/TweenPunch.h"

#include <algorithm>
#include <cmath>

namespace platform {

TweenPunch::TweenPunch(Getter getter, Setter setter, Vec3 punch, float duration, int vibrato, float elasticity)
    : TweenAccessor(std::move(getter), std::move(setter), duration),
      punch_(punch),
      vibrato_(std::max(1, vibrato)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

float TweenPunch::Offset(double e, int vibrato, float elasticity) {
    if (e <= 0 || e >= 1) return 0;
    constexpr double kTwoPi = 6.28318530717958647692;
    double swing = std::sin(kTwoPi * std::max(1, vibrato) * e);
    if (swing < 0) swing *= elasticity;
    return static_cast<float>((1 - e) * swing);
}

void TweenPunch::Begin() { Read(start_); }

void TweenPunch::Apply(double e) {
    if (!canWrite()) return;
    float k = Offset(e, vibrato_, elasticity_);
    Write(k == 0 ? start_ : start_ + punch_ * k);
}

}  // namespace platform
