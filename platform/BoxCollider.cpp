/*
 * Places an oriented box in the world by its transform and answers bounds and ray queries on it.
 * Bounds are built from the world-space half axes, while rays are taken into the box's own space,
 * where its faces line up with the axes.
 */
#include "platform/BoxCollider.h"

#include <cmath>

#include "platform/Transform.h"

namespace platform {

// Signs are dropped so that the half sizes are never negative; Raycast needs -half to be the low
// face.
void BoxCollider::setSize(Vec3 s) { size_ = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }

Collider::WorldBox BoxCollider::worldBox() const {
    const Transform& t = transform();
    Vec3 h = size_ * 0.5f;
    return {t.TransformPoint(center_),
            {t.TransformVector({h.x, 0, 0}), t.TransformVector({0, h.y, 0}), t.TransformVector({0, 0, h.z})}};
}

Bounds BoxCollider::bounds() const {
    WorldBox b = worldBox();
    Vec3 e;
    // Adding the absolute half axes gives the smallest upright box around a turned one: a 2 by 2
    // square turned 45 degrees gets a half width of 0.707 + 0.707, about 1.41.
    for (const Vec3& a : b.axes) e += Vec3{std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)};
    return Bounds(b.center, e * 2.0f);
}

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    Vec3 dir = ray.direction.normalized();
    if (dir == Vec3::zero()) return false;
    const Transform& t = transform();
    Vec3 scale = t.lossyScale();
    if (scale.x == 0 || scale.y == 0 || scale.z == 0) return false;  // squashed flat through a parent
    // In the box's own space the ray keeps its parameter: the map is affine.
    Vec3 o = t.InverseTransformPoint(ray.origin) - center_;
    // Deliberately not normalised again, so t stays a world distance. At scale 2, a unit box hit
    // from 5 away has local origin -2.5 and step 0.5, giving (-0.5 + 2.5) / 0.5 = 4.
    Vec3 d = t.InverseTransformVector(dir);
    float lo[3] = {o.x, o.y, o.z}, dd[3] = {d.x, d.y, d.z};
    float half[3] = {size_.x * 0.5f, size_.y * 0.5f, size_.z * 0.5f};
    float tMin = -std::numeric_limits<float>::infinity(), tMax = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces never crosses them, so it either misses or leaves the
        // range unchanged; this also avoids dividing by zero.
        if (std::fabs(dd[i]) < 1e-12f) {
            if (lo[i] < -half[i] || lo[i] > half[i]) return false;
            continue;
        }
        float inv = 1.0f / dd[i];
        float t1 = (-half[i] - lo[i]) * inv, t2 = (half[i] - lo[i]) * inv;
        float s = -1;  // entering through the low face
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        // The latest entry over the three axes is the hit, and its axis gives the normal. On a tie
        // the earlier axis is kept.
        if (t1 > tMin) {
            tMin = t1;
            axis = i;
            sign = s;
        }
        if (t2 < tMax) tMax = t2;
        if (tMin > tMax) return false;
    }
    // Starting inside (or on the surface, leaving) is no hit, nor is a box beyond reach.
    if (axis < 0 || tMin <= 0 || tMin > maxDistance) return false;
    Vec3 n;
    (axis == 0 ? n.x : axis == 1 ? n.y : n.z) = sign;
    hit.collider = Ref<Collider>(const_cast<BoxCollider*>(this));
    hit.distance = tMin;
    hit.point = ray.origin + dir * tMin;
    hit.normal = t.TransformDirection(n).normalized();
    return true;
}

}  // namespace platform
