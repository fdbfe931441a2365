#include "platform/core/ObjectPool.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/io/Log.h"
#include "platform/core/World.h"

namespace platform {

ObjectPool& ObjectPool::Instance() { return World::Get().system<ObjectPool>(); }

GameObject* ObjectPool::Spawn(const Prefab& prefab, Transform* parent) {
    if (!prefab.valid()) {
        Log::Error("Cannot spawn from an empty template");
        return nullptr;
    }
    auto found = pools_.find(prefab.serial());
    if (found != pools_.end()) {
        Pool& pool = found->second;
        while (!pool.stored.empty()) {
            Ref<GameObject> ref = pool.stored.back();
            pool.stored.pop_back();
            GameObject* o = ref.get();
            if (!o) continue;  // died with its scene
            Transform& t = o->transform();
            t.SetParent(parent, false);
            t.setLocalPosition(pool.localPosition);
            t.setLocalRotation(pool.localRotation);
            t.setLocalScale(pool.localScale);
            spawned_.at(o->instanceId()).stored = false;
            o->SetActive(true);
            return ref.get();
        }
    }
    // Looked up again after: the copy's wake-up may spawn too, which may rehash the map.
    const bool known = found != pools_.end();
    GameObject* o = prefab.Instantiate(parent);
    if (!o) return nullptr;
    Pool& pool = pools_[prefab.serial()];
    if (!known) {
        pool.localPosition = o->transform().localPosition();
        pool.localRotation = o->transform().localRotation();
        pool.localScale = o->transform().localScale();
    }
    // Room for its return now, so putting effects away never allocates.
    if (pool.stored.capacity() < ++pool.made) pool.stored.reserve(2 * pool.made);
    Ref<GameObject> ref(o);
    spawned_[o->instanceId()] = {ref, prefab.serial(), false};
    if (spawned_.size() >= dropAt_) DropDead();
    // A spawn is always live, also from a template authored inactive.
    if (!o->activeSelf()) o->SetActive(true);
    return ref.get();
}

void ObjectPool::DropDead() {
    std::erase_if(spawned_, [](const auto& entry) { return !entry.second.object; });
    for (auto& entry : pools_) {
        std::erase_if(entry.second.stored, [](const Ref<GameObject>& r) { return !r; });
        entry.second.made = 0;
    }
    // Room is kept for the copies alive, not for every copy ever made.
    for (const auto& entry : spawned_)
        if (auto pool = pools_.find(entry.second.templateSerial); pool != pools_.end()) ++pool->second.made;
    // Twice the survivors: each drop pays for itself.
    dropAt_ = std::max(kMinDropAt, 2 * spawned_.size());
}

void ObjectPool::Despawn(GameObject* object) {
    if (!object) return;
    auto it = spawned_.find(object->instanceId());
    if (it == spawned_.end()) {
        Log::Warning("\"" + object->name() + "\" did not come from the pool; destroying it instead");
        GameObject::Destroy(object);
        return;
    }
    if (it->second.stored) {
        Log::Warning("\"" + object->name() + "\" was already returned to the pool");
        return;
    }
    it->second.stored = true;
    object->SetActive(false);
    pools_[it->second.templateSerial].stored.emplace_back(object);
}

size_t ObjectPool::storedCount(const Prefab& prefab) const {
    auto it = pools_.find(prefab.serial());
    if (it == pools_.end()) return 0;
    size_t n = 0;
    for (auto& r : it->second.stored) n += bool(r);
    return n;
}

}  // namespace platform
