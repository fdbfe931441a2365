/*
 * Passes a collider's state changes to its Physics system, but only while registered, since
 * Register measures the shape afresh.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/core/World.h"

namespace platform {

Collider::~Collider() {
    // False drops its pairs without exit notices, as the object is already half destroyed.
    if (physics_) physics_->Unregister(*this, false);
}

void Collider::setIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (physics_) physics_->NoteTriggerChanged(*this);
}

void Collider::OnEnable() { World::Get().system<Physics>().Register(*this); }

void Collider::OnDisable() {
    if (physics_) physics_->Unregister(*this);
}

void Collider::TransformMoved() {
    if (physics_) physics_->NoteMoved(*this);
}

void Collider::OnDestroy() {
    // Does nothing if OnDisable came first: Unregister cleared physics_.
    if (physics_) physics_->Unregister(*this);
}

}  // namespace platform
