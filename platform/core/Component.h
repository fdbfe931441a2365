#pragma once
#include <cstdint>

#include "platform/core/ComponentCast.h"
#include "platform/core/EngineObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Transform;
class Collider;

/// Base of every behaviour. Hooks are called by the world at the lifecycle moments their names say.
class Component : public EngineObject {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    /// Enabling runs OnEnable (and Awake the first time) when the object is active; disabling runs OnDisable.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool awoken() const { return awoken_; }
    /// This component as a T (a base class or an interface it has), or null.
    template <class T>
    T* As() {
        return ComponentCast::As<T>(this, typeId_);
    }
    bool started() const { return started_; }

    /// Starts a routine hosted by this component; it runs at once up to its first wait.
    /// On an inactive host nothing starts (a warning is logged) and the handle is empty.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle& handle);
    void StopAllCoroutines();

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { LeaveList(kNoUpdate); }
    virtual void LateUpdate() { LeaveList(kNoLateUpdate); }
    virtual void FixedUpdate() { LeaveList(kNoFixedUpdate); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Editor validation: no editor here, so builders and loaders call it where references are filled.
    virtual void OnValidate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class GameObject;
    friend class World;

    /// On entering the active hierarchy, or being enabled in it: Awake the first time, then, while
    /// still enabled and active, OnEnable and a queued Start. A hook may free this component.
    void RunEnableHooks();
    /// OnDisable, only when OnEnable ran since the last one.
    void RunDisableHook();

    // Set by the base hook bodies: a component that does not override a per-frame hook leaves the list.
    static constexpr uint8_t kNoUpdate = 1, kNoLateUpdate = 2, kNoFixedUpdate = 4;
    void LeaveList(uint8_t flag) {
        flags_ |= flag;
        emptyHookRan_ = true;
    }
    inline static bool emptyHookRan_ = false;  // the world prunes its lists when set

    GameObject* owner_ = nullptr;
    uint32_t typeId_ = 0;  // ComponentCast's id of the component's own class
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    bool destroying_ = false;
    bool needsOnDisable_ = false;  // OnEnable ran and OnDisable has not yet
    bool ownerActive_ = false;     // the owner's activeInHierarchy, kept by the owner
    uint8_t flags_ = 0;
};

}  // namespace platform
