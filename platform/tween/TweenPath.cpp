/*
 * Moves a point along a smooth curve through its start and waypoints, so that equal progress
 * covers equal distance. Begin bakes the curve into samples with running lengths, and Apply looks
 * positions up in them by distance, then reports the waypoints passed. Begin must therefore run
 * before Apply can show anything.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>

namespace platform {

// Passes Linear explicitly in place of the default OutQuad, which keeps the speed even unless an
// ease is set.
TweenPath::TweenPath(Getter getter, Setter setter, std::vector<Vec3> waypoints, float duration)
    : TweenAccessor(std::move(getter), std::move(setter), duration, Ease::Linear),
      waypoints_(std::move(waypoints)) {}

void TweenPath::SetOnWaypoint(std::function<void(int)> fn) {
    if (active()) onWaypoint_ = std::move(fn);
}

void TweenPath::Release() {
    TweenAccessor::Release();
    onWaypoint_ = nullptr;
}

// Yields p1 at u = 0 and p2 at u = 1; p0 and p3 only shape the bend between them.
Vec3 TweenPath::CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u) {
    float u2 = u * u, u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
           0.5f;
}

void TweenPath::Begin() {
    std::vector<Vec3> points;
    points.reserve(waypoints_.size() + 1);
    Vec3 start{};
    Read(start);
    points.push_back(start);
    points.insert(points.end(), waypoints_.begin(), waypoints_.end());

    size_t segments = points.size() - 1;
    samples_.clear();
    samples_.reserve(segments * kSamplesPerSegment + 1);
    samples_.push_back(points[0]);
    for (size_t i = 0; i < segments; ++i) {
        // The ends get mirrored neighbours so the curve leaves the start and meets the last point head on.
        Vec3 p1 = points[i], p2 = points[i + 1];
        Vec3 p0 = i > 0 ? points[i - 1] : p1 * 2 - p2;
        Vec3 p3 = i + 2 < points.size() ? points[i + 2] : p2 * 2 - p1;
        for (int k = 1; k < kSamplesPerSegment; ++k)
            samples_.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(k) / kSamplesPerSegment));
        samples_.push_back(p2);  // exactly on the waypoint
    }
    // Shares its indexes with samples_ and never decreases, as the binary search in Apply
    // requires.
    lengths_.assign(samples_.size(), 0.0);
    for (size_t i = 1; i < samples_.size(); ++i)
        lengths_[i] = lengths_[i - 1] + Vec3::Distance(samples_[i - 1], samples_[i]);
}

void TweenPath::Apply(double e) {
    if (samples_.empty()) return;
    double total = lengths_.back();
    double s = std::clamp(e, 0.0, 1.0) * total;
    Vec3 p;
    // A path without waypoints has one sample and so no segment to interpolate.
    if (e >= 1 || samples_.size() == 1) {
        p = samples_.back();
    } else {
        // Finds the first sample beyond s: with lengths 0, 2, 5 and s = 3, j is 2 and f is (3 - 2)
        // / 3.
        size_t j = std::upper_bound(lengths_.begin(), lengths_.end(), s) - lengths_.begin();
        if (j == 0) j = 1;
        // When s equals the total length, the search returns one past the end.
        if (j >= samples_.size()) j = samples_.size() - 1;
        double span = lengths_[j] - lengths_[j - 1];
        float f = span > 0 ? static_cast<float>((s - lengths_[j - 1]) / span) : 1.0f;
        p = Vec3::LerpUnclamped(samples_[j - 1], samples_[j], f);
    }
    Write(p);

    // Waypoint k is sample (k + 1) * kSamplesPerSegment.
    const double slack = total * 1e-9;
    while (nextWaypoint_ < static_cast<int>(waypoints_.size()) &&
           (e >= 1 || lengths_[static_cast<size_t>(nextWaypoint_ + 1) * kSamplesPerSegment] <= s + slack)) {
        // Advanced before the callback, so a callback that steps this tween again cannot report
        // the same waypoint twice. One large step reports each waypoint it passed, in order.
        int k = nextWaypoint_++;
        if (onWaypoint_) onWaypoint_(k);
        if (!active()) return;
    }
}

}  // namespace platform
