#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace platform {

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_ || !owner_->activeInHierarchy()) return;
    if (enabled) {
        Ref<Component> self(this);
        if (!awoken_) {
            awoken_ = true;
            Awake();
            if (!self || !enabled_ || !owner_->activeInHierarchy()) return;
        }
        enableHeard_ = true;
        OnEnable();
        if (self) World::Get().QueueStart(*this);
    } else if (enableHeard_) {
        enableHeard_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) { return World::Get().routines().Start(*this, std::move(routine)); }

void Component::StopCoroutine(RoutineHandle& handle) {
    World::Get().routines().Stop(handle);
    handle = {};
}

void Component::StopAllCoroutines() { World::Get().routines().StopAll(*this); }

}  // namespace platform
