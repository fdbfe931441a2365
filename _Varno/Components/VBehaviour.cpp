/*
 * Resolves the transform pointer in Awake or on demand, so calls before Awake also work.
 */
#include "_Varno/Components/VBehaviour.h"

namespace Varno::Components {

platform::Transform& VBehaviour::VTransform() {
    if (!_transform) _transform = &transform();
    return *_transform;
}

void VBehaviour::Awake() { _transform = &transform(); }

}  // namespace Varno::Components
