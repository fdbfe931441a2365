#pragma once
#include <functional>
#include <vector>

#include "platform/tween/TweenAccessor.h"
#include "platform/math/Vec3.h"

namespace platform {

/// Moves a point along a Catmull-Rom curve from where it is (when the tween first runs) through
/// the waypoints, in full 3D. The curve is sampled 10 times per segment and the tween advances
/// along the length of that polyline, so the speed is even. Linear ease unless set.
/// Reaching waypoint k fires the waypoint callback with k, the index in the list given (the start
/// point fires nothing); each fires once, in order, after the position is set.
class TweenPath final : public TweenAccessor<Vec3> {
public:
    static constexpr int kSamplesPerSegment = 10;

    TweenPath(Getter getter, Setter setter, std::vector<Vec3> waypoints, float duration);
    void SetOnWaypoint(std::function<void(int)> fn) override;
    void Release() override;

    /// Catmull-Rom point between p1 and p2 at u in [0, 1].
    static Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u);

protected:
    void Begin() override;
    void Apply(double e) override;

private:
    std::function<void(int)> onWaypoint_;
    std::vector<Vec3> waypoints_;
    std::vector<Vec3> samples_;   // polyline through the start and every waypoint
    std::vector<double> lengths_;  // distance along the polyline to each sample
    int nextWaypoint_ = 0;
};

}  // namespace platform
