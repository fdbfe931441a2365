#include "platform/physics/BoxCollider.h"

#include <cmath>
#include <utility>

#include "platform/core/Transform.h"

namespace platform {
namespace {
Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float Axis(Vec3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

/// Entry and exit of the ray (unit direction d) through the slabs |p - c| <= e; false when it misses.
bool SlabInterval(Vec3 o, Vec3 d, Vec3 c, Vec3 e, float& tMin, float& tMax, int& axis, float& sign) {
    tMin = -std::numeric_limits<float>::infinity();
    tMax = std::numeric_limits<float>::infinity();
    axis = -1;
    for (int i = 0; i < 3; ++i) {
        float oi = Axis(o, i) - Axis(c, i), di = Axis(d, i), ei = Axis(e, i);
        if (std::fabs(di) < 1e-12f) {
            if (oi < -ei || oi > ei) return false;
            continue;
        }
        float inv = 1.0f / di;
        float t1 = (-ei - oi) * inv, t2 = (ei - oi) * inv;
        float s = -1;  // entering through the low face
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > tMin) {
            tMin = t1;
            axis = i;
            sign = s;
        }
        if (t2 < tMax) tMax = t2;
        if (tMin > tMax) return false;
    }
    return axis >= 0;
}
}  // namespace

void BoxCollider::setSize(Vec3 s) {
    size_ = Abs(s);
    radius_ = (size_ * 0.5f).magnitude();
    ShapeChanged();
}

Collider::WorldBox BoxCollider::worldBox() const {
    Affine m = WorldAffine(transform());
    Vec3 h = size_ * 0.5f;
    return {m.Point(center_), {m.x * h.x, m.y * h.y, m.z * h.z}};
}

Bounds BoxCollider::bounds() const {
    WorldBox b = worldBox();
    return Bounds(b.center, (Abs(b.axes[0]) + Abs(b.axes[1]) + Abs(b.axes[2])) * 2.0f);
}

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    Vec3 dir = ray.direction;
    if (std::fabs(dir.sqrMagnitude() - 1) > 1e-4f) {
        dir = dir.normalized();
        if (dir == Vec3::zero()) return false;
    }
    // Most boxes miss: a sphere around the box rules them out without building the world map.
    Vec3 c;
    float radius;
    WorldSphere(transform(), center_, radius_, c, radius);
    Vec3 toCenter = c - ray.origin;
    float along = Vec3::Dot(toCenter, dir), far2 = toCenter.sqrMagnitude(), radius2 = radius * radius;
    if (far2 - along * along > radius2) return false;  // passes beside it
    if (along < 0 && far2 > radius2) return false;     // wholly behind the origin
    if (along - radius > maxDistance) return false;    // beyond reach
    return RaycastBox(ray, dir, hit, maxDistance);
}

bool BoxCollider::RaycastBox(const Ray& ray, Vec3 dir, RaycastHit& hit, float maxDistance) const {
    const Transform& t = transform();
    Vec3 h = size_ * 0.5f;
    Affine m = WorldAffine(t);
    float tMin, tMax, sign = 0;
    int axis;
    // In the box's own space the ray keeps its parameter: the map is affine.
    Vec3 r0 = Vec3::Cross(m.y, m.z), r1 = Vec3::Cross(m.z, m.x), r2 = Vec3::Cross(m.x, m.y);
    float det = Vec3::Dot(m.x, r0);
    if (std::fabs(det) < 1e-12f) return false;  // squashed flat by a zero scale
    float invDet = 1.0f / det;
    r0 *= invDet;
    r1 *= invDet;
    r2 *= invDet;
    Vec3 rel = ray.origin - m.t;
    Vec3 o{Vec3::Dot(r0, rel), Vec3::Dot(r1, rel), Vec3::Dot(r2, rel)};
    Vec3 d{Vec3::Dot(r0, dir), Vec3::Dot(r1, dir), Vec3::Dot(r2, dir)};
    if (!SlabInterval(o, d, center_, h, tMin, tMax, axis, sign)) return false;
    // Starting inside (or on the surface, leaving) is no hit, nor is a box beyond reach.
    if (tMin <= 0 || tMin > maxDistance) return false;
    Vec3 row = axis == 0 ? r0 : (axis == 1 ? r1 : r2);  // a face normal maps by the inverse transpose
    hit.collider = Ref<Collider>(const_cast<BoxCollider*>(this));
    hit.distance = tMin;
    hit.point = ray.origin + dir * tMin;
    hit.normal = (row * sign).normalized();
    return true;
}

}  // namespace platform
