#pragma once
#include "platform/core/Component.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace platform {

/// Position, rotation and scale of an object, relative to its parent. Every object has exactly one.
class Transform : public Component {
public:
    Transform* parent() const { return parent_; }
    bool isRoot() const { return parent_ == nullptr; }
    Transform& root();
    /// Re-parents; keeps the world pose unless worldPositionStays is false. Null makes it a scene root.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    /// True when this is other or lies below it.
    bool IsChildOf(const Transform& other) const;
    /// Direct child by name, or null.
    Transform* Find(const std::string& name) const;

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        Moved();
    }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q) {
        localRotation_ = q.normalized();
        Moved();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        Moved();
    }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 deg) { setLocalRotation(Quat::Euler(deg)); }

    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    void setRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 deg) { setRotation(Quat::Euler(deg)); }
    /// World scale, ignoring skew from rotated parents.
    Vec3 lossyScale() const;
    void SetPositionAndRotation(Vec3 p, Quat q) {
        setPosition(p);
        setRotation(q);
    }

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return Quat::Inverse(rotation()) * world; }
    Vec3 TransformVector(Vec3 local) const;
    Vec3 InverseTransformVector(Vec3 world) const;

    /// Moves by a world offset.
    void Translate(Vec3 worldOffset) { setPosition(position() + worldOffset); }
    void Rotate(Vec3 eulerDegrees) { setLocalRotation(localRotation_ * Quat::Euler(eulerDegrees)); }
    void LookAt(Vec3 worldTarget, Vec3 worldUp = Vec3::up());

private:
    friend class GameObject;
    friend class Component;

    /// Tells the watching components at and below this transform that they moved.
    void Moved() {
        if (watchers_) TellWatchers();
    }
    void TellWatchers();
    /// Counts n more watchers (fewer when negative) here and on every parent.
    void AddWatchers(int n);

    Transform* parent_ = nullptr;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::one();
    int watchers_ = 0;  // components watching for moves, here and below
};

}  // namespace platform
