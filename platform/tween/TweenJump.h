#pragma once
#include <functional>

#include "platform/tween/TweenAccessor.h"
#include "platform/math/Vec3.h"

namespace platform {

/// Moves a point to an end point in a number of hops: the straight line gives the ground track and
/// each hop adds a parabola of the given height to y. The ease times the whole flight, so the path
/// in space stays a parabola whatever the ease. Ends exactly on the end point.
class TweenJump final : public TweenAccessor<Vec3> {
public:
    TweenJump(Getter getter, Setter setter, Vec3 endValue, float jumpPower, int numJumps, float duration);

protected:
    void Begin() override;
    void Apply(double e) override;

private:
    Vec3 start_;
    Vec3 end_;
    float power_;
    int jumps_;
};

}  // namespace platform
