#pragma once
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace Varno::Components {

/// Base of most widgets: caches its own transform for per-frame code.
/// Subclasses that override a hook call the base hook first.
class VBehaviour : public platform::Component {
public:
    /// The cached transform; fetched on first use when the creation hook did not fill it.
    platform::Transform& VTransform();

    void OnValidate() override {}
    void OnEnable() override {}
    void Awake() override;
    void Start() override {}
    void OnDisable() override {}

private:
    // Our own transform lives exactly as long as we do, so a plain pointer is safe.
    platform::Transform* _transform = nullptr;
};

}  // namespace Varno::Components
