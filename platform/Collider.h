#pragma once
#include <limits>

#include "platform/Bounds.h"
#include "platform/Component.h"
#include "platform/Ray.h"
#include "platform/RaycastHit.h"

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
    void setIsTrigger(bool trigger) { isTrigger_ = trigger; }
    /// The object's layer, for layer masks.
    int layer() const;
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

private:
    friend class Physics;

    bool isTrigger_ = false;
    Physics* physics_ = nullptr;  // while registered
    int slot_ = -1;               // index in the system's list while registered
};

}  // namespace platform
