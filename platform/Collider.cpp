/*
 * Registers the collider with its world's Physics on enable and unregisters it on disable, destroy
 * and destruction, each time only while physics_ is set.
 */
#include "platform/Collider.h"

#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/World.h"

namespace platform {

Collider::~Collider() {
    if (physics_) physics_->Unregister(*this, false);
}

void Collider::OnEnable() { World::Get().system<Physics>().Register(*this); }

void Collider::OnDisable() {
    if (physics_) physics_->Unregister(*this);
}

void Collider::OnDestroy() {
    if (physics_) physics_->Unregister(*this);
}

}  // namespace platform
