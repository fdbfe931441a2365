#pragma once
#include <functional>

#include "platform/tween/TweenAccessor.h"
#include "platform/math/Vec3.h"

namespace platform {

/// Knocks a value by a punch vector and lets it swing back: vibrato oscillations over the duration,
/// the swing shrinking linearly to nothing, so it ends exactly where it started. Elasticity (0..1)
/// is how far it swings past the start on the way back: 0 never crosses it, 1 mirrors the punch.
class TweenPunch final : public TweenAccessor<Vec3> {
public:
    TweenPunch(Getter getter, Setter setter, Vec3 punch, float duration, int vibrato, float elasticity);

    /// Offset from the start, as a fraction of the punch vector, at eased progress e.
    static float Offset(double e, int vibrato, float elasticity);

protected:
    void Begin() override;
    void Apply(double e) override;

private:
    Vec3 start_;
    Vec3 punch_;
    int vibrato_;
    float elasticity_;
};

}  // namespace platform
