/*
 * Turns its object with the main camera through FollowCamera::Face, once in Start and again in
 * each LateUpdate. The camera is looked up once, in Awake, and there is no switch to stop the
 * turning.
 */
#include "_Game/Scripts/Component/LockAtCamera.h"

#include "_Game/Scripts/Component/FollowCamera.h"
#include "platform/render/Camera.h"

namespace Game::Scripts::Component {

void LockAtCamera::Awake() {
    VBehaviour::Awake();
    if (platform::Camera* cam = platform::Camera::main()) _cameraTrs = &cam->transform();
}

void LockAtCamera::Start() {
    VBehaviour::Start();
    FollowCamera::Face(VTransform(), _cameraTrs.get());
}

void LockAtCamera::LateUpdate() { FollowCamera::Face(VTransform(), _cameraTrs.get()); }

}  // namespace Game::Scripts::Component
