#pragma once
#include "platform/physics/Collider.h"
#include "platform/math/Vec3.h"

namespace platform {

/// A box in the object's local space (through its transform: rotation, scale and parents).
class BoxCollider : public Collider {
public:
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c) {
        center_ = c;
        ShapeChanged();
    }
    Vec3 size() const { return size_; }
    /// Negative edges are taken as their length.
    void setSize(Vec3 s);

    /// The axis-aligned box around the transformed box.
    Bounds bounds() const override;
    WorldBox worldBox() const override;
    bool Raycast(const Ray& ray, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity()) const override;

private:
    /// The exact test, once the ray has come near.
    bool RaycastBox(const Ray& ray, Vec3 dir, RaycastHit& hit, float maxDistance) const;

    Vec3 center_;
    Vec3 size_ = Vec3::one();
    float radius_ = 0.8660254f;  // half the diagonal of size_
};

}  // namespace platform
