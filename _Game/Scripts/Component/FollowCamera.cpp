/*
 * Copies the main camera's orientation onto an object; the static Face does the turning and serves
 * other components too.
 */
#include "_Game/Scripts/Component/FollowCamera.h"

#include "platform/render/Camera.h"

namespace Game::Scripts::Component {

void FollowCamera::Face(platform::Transform& t, const platform::Transform* camera) {
    if (!camera) return;
    // Aiming along the camera's forward, not at the camera itself, keeps all such objects parallel
    // wherever they stand.
    t.LookAt(t.position() + camera->forward(), camera->up());
}

void FollowCamera::Awake() {
    VBehaviour::Awake();
    if (platform::Camera* cam = platform::Camera::main()) _cameraTrs = &cam->transform();
}

void FollowCamera::Start() {
    VBehaviour::Start();
    Face(VTransform(), _cameraTrs.get());
}

void FollowCamera::LateUpdate() {
    if (isUpdate) Face(VTransform(), _cameraTrs.get());
}

}  // namespace Game::Scripts::Component
