#pragma once
#include <cstdint>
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
    /// Spawned objects the pool keeps track of: the live ones, and dead ones not yet dropped (the
    /// dead are dropped as spawning goes on, so they never outnumber the live for long).
    size_t trackedCount() const { return spawned_.size(); }

private:
    struct Pool {
        Vec3 localPosition;
        Quat localRotation;
        Vec3 localScale = Vec3::one();
        std::vector<Ref<GameObject>> stored;
        size_t made = 0;  // copies made and not known dead: room kept in stored for all of them
    };
    struct Spawned {
        Ref<GameObject> object;
        uint64_t templateSerial;
        bool stored;
    };
    static constexpr size_t kMinDropAt = 64;

    /// Forgets spawned objects that died (with their scene, or destroyed by hand).
    void DropDead();

    std::unordered_map<uint64_t, Pool> pools_;       // by template serial
    std::unordered_map<uint64_t, Spawned> spawned_;  // by instance id
    size_t dropAt_ = kMinDropAt;                     // tracked count that triggers the next DropDead
};

}  // namespace platform
