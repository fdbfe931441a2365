#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/EngineObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace platform {

class Scene;

/// A scene object: a name, an active flag, a layer, a transform, components and children.
class GameObject final : public EngineObject {
public:
    /// A new object in the active scene, or under parent (keeping the parent's frame: local = identity).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activation runs Awake (first time) and OnEnable at once through the subtree; deactivation OnDisable.
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const;
    bool isDestroyQueued() const { return destroyQueued_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* c = owned.get();
        owned->typeId_ = ComponentCast::IdOf<T>();
        Attach(std::move(owned));
        return c;
    }
    /// First component of type T (base types match), or null.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = c->template As<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = c->template As<T>()) out.push_back(t);
        return out;
    }
    /// On this object or its nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parentObject())
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    /// On this object or a descendant, depth first; inactive descendants only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* parentObject() const;

    /// Destroy at the end of the frame; the object and its children still exist until then.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    /// Destroy now, children included.
    static void DestroyImmediate(GameObject* object);
    static void DestroyImmediate(Component* component);
    /// Keeps a root object (and its children) through single scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    /// First active object with this name in the loaded scenes.
    static GameObject* Find(const std::string& name);
    /// Components of type T in every loaded scene (survivors included), in hierarchy order.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (GameObject* root : AllRoots()) root->CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (GameObject* root : AllRoots())
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class World;
    friend class Prefab;

    explicit GameObject(std::string name);
    /// A new object that stays asleep until FinishBuilding (prefab recipes fill it in meanwhile).
    static GameObject* CreateBuilding(std::string name, Transform* parent);
    void FinishBuilding();

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = c->template As<T>()) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }
    static std::vector<GameObject*> AllRoots();

    void Attach(std::unique_ptr<Component> component);
    /// Brings activeInHierarchy of this subtree in line with the flags, running the hooks.
    void RefreshActivation();
    bool ComputeActiveInHierarchy() const;
    /// Takes this object out of its parent or scene.
    std::unique_ptr<GameObject> Detach();
    void CollectSubtree(std::vector<Ref<GameObject>>& out);
    void SetSceneRecursive(Scene* scene);
    /// Leaves the active hierarchy: the disable hooks of its components, then the world hears of it.
    void RunDeactivation();
    /// Sets activeInHierarchy, and tells the components (per-frame passes read it from them).
    void SetActiveInHierarchy(bool active);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool building_ = false;  // a prefab recipe is still filling it in
    bool destroyQueued_ = false;
    bool destroying_ = false;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    Transform& transform_;  // components_[0]; declared last so it binds after the vector exists
};

}  // namespace platform
