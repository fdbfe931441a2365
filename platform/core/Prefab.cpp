/*
 * Builds object trees from recipes: both Instantiate overloads go through Build, which creates a
 * sleeping root, runs the recipe on it, places it, then wakes it.
 */
#include "platform/core/Prefab.h"

#include "platform/io/Log.h"

namespace platform {

namespace {
uint64_t NextSerial() {
    static uint64_t last = 0;
    return ++last;
}
}  // namespace

// serial_ tests recipe_, so recipe_ must stay declared before it.
Prefab::Prefab(std::string name, Recipe recipe)
    : name_(std::move(name)),
      recipe_(recipe ? std::make_shared<const Recipe>(std::move(recipe)) : nullptr),
      serial_(recipe_ ? NextSerial() : 0) {}

GameObject* Prefab::Build(Transform* parent, const Vec3* position, const Quat* rotation) const {
    if (!recipe_) {
        Log::Error("Cannot instantiate an empty template");
        return nullptr;
    }
    GameObject* root = GameObject::CreateBuilding(name_, parent);
    // The recipe or a waking hook may free the root; ref then reads null where root would dangle.
    Ref<GameObject> ref(root);
    (*recipe_)(*root);
    if (!ref) return nullptr;
    // Placed before FinishBuilding, so the waking hooks already see the final pose.
    if (position) root->transform().setPosition(*position);
    if (rotation) root->transform().setRotation(*rotation);
    root->FinishBuilding();
    return ref.get();
}

GameObject* Prefab::Instantiate(Transform* parent) const { return Build(parent, nullptr, nullptr); }

GameObject* Prefab::Instantiate(Vec3 position, Quat rotation, Transform* parent) const {
    return Build(parent, &position, &rotation);
}

}  // namespace platform
