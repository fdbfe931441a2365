/*
 * Owns the object tree: parents own children, scenes own roots, and each object owns its
 * components. Creation, SetActive and moves between scenes end in RefreshActivation, which brings
 * the cached activeInHierarchy_ flags up to date and runs the matching hooks. Destroy only queues,
 * while DestroyImmediate runs the hooks and frees at once. Since hooks can free or change nearly
 * anything, loops that call them walk copied lists of Ref and test each entry again.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/io/Log.h"
#include "platform/core/LayoutChanges.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/core/World.h"

namespace platform {

// Being a reference, transform_ must be bound here, so components_ has to be initialised before
// it. The transform is thus the first component.
GameObject::GameObject(std::string name)
    : name_(std::move(name)), transform_([this]() -> Transform& {
          components_.push_back(std::make_unique<Transform>());
          components_.back()->owner_ = this;
          components_.back()->typeId_ = ComponentCast::IdOf<Transform>();
          return static_cast<Transform&>(*components_.back());
      }()) {}

GameObject::~GameObject() {
    // Children before components, so a child never outlives the transform it hangs from.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* o = CreateBuilding(std::move(name), parent);
    o->FinishBuilding();
    return o;
}

void GameObject::FinishBuilding() {
    building_ = false;
    RefreshActivation();
}

// While building_ is set the object counts as inactive, so components attached to it do not wake
// until FinishBuilding. The parent or scene owns it from here on; the returned pointer does not.
GameObject* GameObject::CreateBuilding(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* o = owned.get();
    o->building_ = true;
    if (parent) {
        GameObject& p = parent->gameObject();
        o->transform_.parent_ = parent;
        o->scene_ = p.scene_;
        p.children_.push_back(std::move(owned));
    } else {
        SceneManager& sm = World::Get().scenes();
        Scene* scene = sm.GetActiveScene();
        if (!scene) scene = sm.CreateScene("Untitled");
        o->scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }
    return o;
}

Scene* GameObject::scene() const { return scene_; }

GameObject* GameObject::parentObject() const {
    return transform_.parent_ ? &transform_.parent_->gameObject() : nullptr;
}

// Reads the parent's cached flag rather than walking up, so a parent must be refreshed before its
// children.
bool GameObject::ComputeActiveInHierarchy() const {
    if (!activeSelf_ || building_ || destroying_) return false;
    if (const GameObject* p = parentObject()) return p->activeInHierarchy_;
    return scene_ && scene_->loaded_;
}

// Lists an object ahead of its children, the order RefreshActivation relies on; DestroyImmediate
// walks it backwards for the opposite.
void GameObject::CollectSubtree(std::vector<Ref<GameObject>>& out) {
    out.emplace_back(this);
    for (auto& c : children_) c->CollectSubtree(out);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

void GameObject::RunDeactivation() {
    // OnDisable may free this object, so the world is told only if it is still there.
    Ref<GameObject> self(this);
    World& world = World::Get();
    auto comps = world.componentScratch().Borrow();
    comps->assign(components_.begin(), components_.end());
    for (auto& c : *comps)
        if (c) c->RunDisableHook();
    if (self) world.NotifyDeactivated(*this);
}

void GameObject::SetActiveInHierarchy(bool active) {
    // Callers do this before running hooks, so the hooks already see the new state.
    activeInHierarchy_ = active;
    for (auto& c : components_) c->SetFlag(Component::kOwnerInactive, !active);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    c.SetFlag(Component::kOwnerInactive, !activeInHierarchy_);
    LayoutChanges::Note();
    components_.push_back(std::move(component));
    // Last, because a hook may free the component; by now it is in the list and has its owner.
    if (activeInHierarchy_) c.RunEnableHooks();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    LayoutChanges::Note();
    RefreshActivation();
}

// Switching off a parent with one child clears the parent's flag first; the child then computes
// false from it and is switched off in turn.
void GameObject::RefreshActivation() {
    World& world = World::Get();
    auto subtree = world.objectScratch().Borrow();
    CollectSubtree(*subtree);
    for (auto& ref : *subtree) {
        GameObject* o = ref.get();
        if (!o) continue;
        bool should = o->ComputeActiveInHierarchy();
        // Also skips objects that a hook earlier in this pass has already brought up to date.
        if (should == o->activeInHierarchy_) continue;
        o->SetActiveInHierarchy(should);
        if (should) {
            auto comps = world.componentScratch().Borrow();
            comps->assign(o->components_.begin(), o->components_.end());
            for (auto& c : *comps) {
                // A hook may have freed or deactivated the object; its other components must then
                // not be enabled.
                if (!ref || !ref->activeInHierarchy_) break;
                if (c) c->RunEnableHooks();
            }
        } else {
            o->RunDeactivation();
        }
    }
}

// Takes the object out of its owner's list and hands over ownership. It finds that list through
// parent_ or scene_, which it leaves unchanged, so they must still be right when it is called.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& list = transform_.parent_ ? parentObject()->children_ : scene_->roots_;
    // From the back: teardown takes the last first, so a whole scene unloads in linear time.
    auto it = std::find_if(list.rbegin(), list.rend(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    // A reverse iterator's base is one past its element, so the next one's base is the element
    // itself.
    list.erase(std::next(it).base());
    return owned;
}

void GameObject::Destroy(GameObject* object) {
    // A second request before the object is gone does nothing.
    if (!object || object->destroyQueued_ || object->destroying_) return;
    object->destroyQueued_ = true;
    World::Get().QueueDestroy(*object);
}

void GameObject::Destroy(Component* component) {
    if (!component || component->destroyQueued_ || component->destroying_) return;
    // transform_ refers to this component for the object's whole life, so it goes only with the
    // object.
    if (component->As<Transform>()) {
        Log::Error("A transform cannot be removed from its object");
        return;
    }
    component->destroyQueued_ = true;
    World::Get().QueueDestroy(*component);
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (!object || object->destroying_) return;
    Ref<GameObject> self(object);
    std::vector<Ref<GameObject>> subtree;
    object->CollectSubtree(subtree);
    // Marked across the whole subtree before any hook runs: ComputeActiveInHierarchy is then false
    // for all of them, so a hook cannot wake one again, and a nested DestroyImmediate returns at
    // once.
    for (auto& r : subtree)
        if (r) r->destroying_ = true;
    // Leave the hierarchy first: disable hooks run while everything still exists.
    World& world = World::Get();
    for (auto& r : subtree) {
        GameObject* o = r.get();
        if (!o || !o->activeInHierarchy_) continue;
        o->SetActiveInHierarchy(false);
        o->RunDeactivation();
    }
    // Children hear of their end before their parents.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = it->get();
        if (!o) continue;
        std::vector<Ref<Component>> comps(o->components_.begin(), o->components_.end());
        for (auto& c : comps) {
            if (!c) continue;
            c->destroying_ = true;
            world.routines().StopAll(*c);
            // A component that never woke gets no OnDestroy.
            if (c->awoken_) c->OnDestroy();
        }
    }
    // Out of the owner's list first, then freed, so destructors do not run in the middle of an
    // erase.
    if (self) self->Detach().reset();
}

void GameObject::DestroyImmediate(Component* component) {
    if (!component || component->destroying_) return;
    if (component->As<Transform>()) {
        Log::Error("A transform cannot be removed from its object");
        return;
    }
    Ref<Component> self(component);
    component->destroying_ = true;
    // Read before the hooks, while the component is known to exist.
    GameObject* owner = component->owner_;
    component->RunDisableHook();
    if (!self) return;
    World::Get().routines().StopAll(*component);
    if (component->awoken_) component->OnDestroy();
    if (!self) return;
    auto& list = owner->components_;
    // Searched for only now, since the hooks above may have added or removed components.
    auto it = std::find_if(list.begin(), list.end(), [component](const auto& p) { return p.get() == component; });
    if (it != list.end()) list.erase(it);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->parentObject()) {
        Log::Warning("Only root objects survive scene loads: \"" + object->name_ + "\" stays with its scene");
        return;
    }
    Scene& survivors = World::Get().scenes().survivors();
    if (object->scene_ == &survivors) return;
    // Detach looks in the old scene's roots, so scene_ may change only afterwards.
    auto owned = object->Detach();
    survivors.roots_.push_back(std::move(owned));
    object->SetSceneRecursive(&survivors);
    // From inside its own wake-up (a singleton's creation hook) it is already active: the wake in
    // progress carries on in order.
    if (object->ComputeActiveInHierarchy() != object->activeInHierarchy_) object->RefreshActivation();
}

// Roots of the loaded scenes come first, then the survivors, which sets the order in which Find
// looks.
std::vector<GameObject*> GameObject::AllRoots() {
    std::vector<GameObject*> out;
    SceneManager& sm = World::Get().scenes();
    for (auto& s : sm.loadedScenes())
        for (auto& r : s->roots_) out.push_back(r.get());
    for (auto& r : sm.survivors().roots_) out.push_back(r.get());
    return out;
}

// Searches depth first and returns the first match. Lists are pushed in reverse so that the first
// entry is popped first: roots A and B, with C under A, are visited as A, C, B.
GameObject* GameObject::Find(const std::string& name) {
    std::vector<GameObject*> stack = AllRoots();
    std::reverse(stack.begin(), stack.end());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // Passes over the whole subtree, as nothing under an inactive object is active.
        if (!o->activeInHierarchy_) continue;
        if (o->name_ == name) return o;
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

}  // namespace platform
