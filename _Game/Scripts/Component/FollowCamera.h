#pragma once
#include "_Varno/Components/VBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Game::Scripts::Component {

/// Keeps its object turned as the main camera is (looking along the camera's forward, with the
/// camera's up), once before the first frame and then after every frame's updates while isUpdate.
class FollowCamera : public Varno::Components::VBehaviour {
public:
    bool isUpdate = true;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    /// Turns `t` to look at its own position plus the camera's forward, camera up as up.
    /// Nothing without a camera.
    static void Face(platform::Transform& t, const platform::Transform* camera);

private:
    platform::Ref<platform::Transform> _cameraTrs;
};

}  // namespace Game::Scripts::Component
