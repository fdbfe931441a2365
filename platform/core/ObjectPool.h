#pragma once
#include <unordered_map>
#include <vector>

#include "platform/core/Prefab.h"
#include "platform/math/Quat.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "platform/core/WorldSystem.h"

namespace platform {

/// Reuses effect objects: spawn takes a stored copy of the template when there is one.
class ObjectPool : public WorldSystem {
public:
    /// The current world's pool.
    static ObjectPool& Instance();

    /// An active copy under parent with the template's local values (world position not kept).
    GameObject* Spawn(const Prefab& prefab, Transform* parent = nullptr);
    template <class T>
    T* Spawn(const Prefab& prefab, Transform* parent = nullptr) {
        GameObject* o = Spawn(prefab, parent);
        return o ? o->GetComponent<T>() : nullptr;
    }
    /// Deactivates and stores for reuse. A second return of the same object is ignored.
    void Despawn(GameObject* object);
    size_t storedCount(const Prefab& prefab) const;

private:
    struct Pool {
        Vec3 localPosition;
        Quat localRotation;
        Vec3 localScale = Vec3::one();
        std::vector<Ref<GameObject>> stored;
    };
    struct Spawned {
        const void* key;
        bool stored;
    };

    std::unordered_map<const void*, Pool> pools_;
    std::unordered_map<uint64_t, Spawned> spawned_;  // by instance id
};

}  // namespace platform
