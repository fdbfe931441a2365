#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace platform {

class Transform;

/// A template as a recipe: instantiating builds a fresh object tree and wakes it.
/// The recipe fills in the root it is given (components, children, local values); leaving the
/// root inactive authors an inactive template.
class Prefab {
public:
    using Recipe = std::function<void(GameObject& root)>;

    Prefab() = default;
    Prefab(std::string name, Recipe recipe);

    const std::string& name() const { return name_; }
    bool valid() const { return recipe_ != nullptr; }
    /// Same template: copies share their template's identity.
    bool operator==(const Prefab& o) const { return serial_ == o.serial_; }
    /// Names the template for the whole run: copies share it, and it is never reused, not even by a
    /// template made where a freed one was. 0 for an empty template.
    uint64_t serial() const { return serial_; }

    /// A copy under parent keeping the template's local values; its creation hooks run inside the call.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    /// A copy placed at a world position and rotation.
    GameObject* Instantiate(Vec3 position, Quat rotation, Transform* parent = nullptr) const;
    /// The copy's component of type T (the template's "main" component).
    template <class T>
    T* InstantiateAs(Transform* parent = nullptr) const {
        GameObject* o = Instantiate(parent);
        return o ? o->GetComponent<T>() : nullptr;
    }

private:
    GameObject* Build(Transform* parent, const Vec3* position, const Quat* rotation) const;

    std::string name_;
    std::shared_ptr<const Recipe> recipe_;
    uint64_t serial_ = 0;
};

}  // namespace platform
