/*
 * Runs a component's enable and disable hooks in order and passes its routines to the world. Hooks
 * may free or switch off the component they run on, so state is set before each call and checked
 * again after it.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/LayoutChanges.h"
#include "platform/core/World.h"

namespace platform {

Transform& Component::transform() const { return owner_->transform(); }

void Component::WatchTransform(bool on) {
    if (watchesMoves_ == on) return;
    watchesMoves_ = on;
    // The transform keeps a count of watchers; the early return above keeps each component's share
    // at 0 or 1.
    transform().AddWatchers(on ? 1 : -1);
}

bool Component::isActiveAndEnabled() const { return enabled() && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (this->enabled() == enabled) return;
    SetFlag(kDisabled, !enabled);
    LayoutChanges::Note();
    if (!owner_ || !owner_->activeInHierarchy()) return;
    if (enabled)
        RunEnableHooks();
    else
        RunDisableHook();
}

void Component::RunEnableHooks() {
    Ref<Component> self(this);
    // Kept in a local so that stillOn needs no member to reach it; self is tested first, before
    // any member is read.
    GameObject* owner = owner_;
    auto stillOn = [&] { return self && enabled() && owner->activeInHierarchy(); };
    if (!awoken_) {
        awoken_ = true;
        Awake();
        // Awake may destroy or deactivate its own object, or disable itself.
        if (!stillOn()) return;
    }
    if (!enabled()) return;
    // Set before the call, so a component that disables itself inside OnEnable still gets its
    // OnDisable.
    needsOnDisable_ = true;
    OnEnable();
    if (stillOn()) World::Get().QueueStart(*this);
}

void Component::RunDisableHook() {
    if (!needsOnDisable_) return;
    // Cleared first, so a nested call from OnDisable does not run the hook twice.
    needsOnDisable_ = false;
    OnDisable();
}

RoutineHandle Component::StartCoroutine(Routine routine) { return World::Get().routines().Start(*this, std::move(routine)); }

void Component::StopCoroutine(RoutineHandle& handle) {
    World::Get().routines().Stop(handle);
    handle = {};
}

void Component::StopAllCoroutines() { World::Get().routines().StopAll(*this); }

}  // namespace platform
