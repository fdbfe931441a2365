#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/math/Bounds.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Ray.h"
#include "platform/physics/RaycastHit.h"
#include "platform/core/Transform.h"

namespace platform {

class Physics;

/// Base of the physics shapes. An enabled collider on an active object takes part in raycasts
/// and trigger overlaps of its world's Physics system.
class Collider : public Component {
public:
    /// A box in world space: centre and its three half-edge vectors (not necessarily orthogonal
    /// under skewing parent scales).
    struct WorldBox {
        Vec3 center;
        Vec3 axes[3];
    };

    ~Collider() override;

    /// Triggers report overlaps instead of blocking. Raycasts hit triggers too.
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    /// The object's layer, for layer masks.
    int layer() const { return gameObject().layer(); }
    /// World axis-aligned bounds.
    virtual Bounds bounds() const = 0;
    /// The collider's shape in world space.
    virtual WorldBox worldBox() const = 0;
    /// This collider alone: the first point where the ray enters it, within maxDistance.
    /// A ray starting inside misses.
    virtual bool Raycast(const Ray& ray, RaycastHit& hit,
                         float maxDistance = std::numeric_limits<float>::infinity()) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// The shape changed size or place on its object.
    void ShapeChanged() { TransformMoved(); }
    void TransformMoved() override;

    /// A transform's local-to-world map: the images of the local axes, then the origin's.
    struct Affine {
        Vec3 x, y, z, t;
        Vec3 Vector(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
        Vec3 Point(Vec3 p) const { return Vector(p) + t; }
    };
    /// The same map as Transform::TransformPoint, built in one walk up the parents. Physics asks
    /// it for every collider in every query, so it stays inline and free of divisions.
    static Affine WorldAffine(const Transform& transform) {
        Affine m = Local(transform);
        for (const Transform* p = transform.parent(); p; p = p->parent()) {
            Affine up = Local(*p);
            m = {up.Vector(m.x), up.Vector(m.y), up.Vector(m.z), up.Point(m.t)};
        }
        return m;
    }

    /// A sphere holding the local sphere (centre, radius) once mapped to the world: the cheap first
    /// test of every query. Needs no rotation while the centre sits on the transform's origin.
    static void WorldSphere(const Transform& transform, Vec3 center, float radius, Vec3& worldCenter,
                            float& worldRadius) {
        Vec3 p = center;
        for (const Transform* t = &transform; t; t = t->parent()) {
            Vec3 s = t->localScale();
            float grow = std::fabs(s.x) > std::fabs(s.y) ? std::fabs(s.x) : std::fabs(s.y);
            radius *= grow > std::fabs(s.z) ? grow : std::fabs(s.z);
            if (p.x != 0 || p.y != 0 || p.z != 0) p = Rotate(t->localRotation(), Vec3::Scale(s, p));
            p += t->localPosition();
        }
        worldCenter = p;
        worldRadius = radius;
    }

private:
    friend class Physics;

    static Vec3 Rotate(Quat q, Vec3 v) {
        Vec3 u{q.x, q.y, q.z};
        Vec3 t = Vec3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vec3::Cross(u, t);
    }

    static Affine Local(const Transform& t) {
        Quat q = t.localRotation();
        Vec3 s = t.localScale();
        float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        return {Vec3{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)} * s.x,
                Vec3{2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)} * s.y,
                Vec3{2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)} * s.z, t.localPosition()};
    }

    bool isTrigger_ = false;
    Physics* physics_ = nullptr;  // while registered
    int slot_ = -1;               // index in the system's list while registered
    int32_t leaf_ = -1;           // in the system's tree while registered
    bool moved_ = false;          // in the system's list of moved colliders

    /// The world box and its bounds, as the trigger pass tests them.
    struct Shape {
        WorldBox box;
        Vec3 min, max;
        bool aligned = false;  // the box's edges run along the world axes: its bounds are the box
    };
    mutable Shape shape_;  // as of the system's last look at the moved colliders
};

}  // namespace platform
