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
    bool enabled() const { return !(flags_ & kDisabled); }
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

protected:
    /// While on, TransformMoved hears of every change to the world pose of this object's transform
    /// (its own or a parent's). Turn it off before the object goes, while the transform is there.
    void WatchTransform(bool on);
    virtual void TransformMoved() {}

private:
    friend class GameObject;
    friend class Transform;
    friend class World;

    /// On entering the active hierarchy, or being enabled in it: Awake the first time, then, while
    /// still enabled and active, OnEnable and a queued Start. A hook may free this component.
    void RunEnableHooks();
    /// OnDisable, only when OnEnable ran since the last one.
    void RunDisableHook();

    // Set by the base hook bodies: a component that does not override a per-frame hook leaves the list.
    static constexpr uint8_t kNoUpdate = 1, kNoLateUpdate = 2, kNoFixedUpdate = 4;
    // Disabled, or its owner is out of the active hierarchy: in the flags too, so a per-frame pass
    // decides with one test whether to call a hook.
    static constexpr uint8_t kDisabled = 8, kOwnerInactive = 16;
    void SetFlag(uint8_t flag, bool on) { flags_ = on ? flags_ | flag : flags_ & ~flag; }
    void LeaveList(uint8_t flag) {
        flags_ |= flag;
        emptyHookRan_ = true;
    }
    inline static bool emptyHookRan_ = false;  // the world prunes its lists when set

    GameObject* owner_ = nullptr;
    uint32_t typeId_ = 0;  // ComponentCast's id of the component's own class
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    bool destroying_ = false;
    bool needsOnDisable_ = false;  // OnEnable ran and OnDisable has not yet
    bool watchesMoves_ = false;
    uint8_t flags_ = kOwnerInactive;  // kOwnerInactive is kept by the owner
};

}  // namespace platform
