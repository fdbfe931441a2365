#pragma once
#include "_Varno/Components/VBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Game::Scripts::Component {

/// Turned as the main camera is, before the first frame and after every frame's updates.
class LockAtCamera : public Varno::Components::VBehaviour {
public:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    platform::Ref<platform::Transform> _cameraTrs;
};

}  // namespace Game::Scripts::Component
