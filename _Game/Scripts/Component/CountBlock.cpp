/*
 * Writes a stored number into a world text once per frame and turns the object with the main
 * camera. Setting the number changes no text by itself; the next LateUpdate shows it.
 */
#include "_Game/Scripts/Component/CountBlock.h"

#include <string>

#include "_Game/Scripts/Component/FollowCamera.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace Game::Scripts::Component {

platform::Transform* CountBlock::TransText() const {
    platform::WorldText* t = txtCountBlock.get();
    return t ? &t->transform() : nullptr;
}

void CountBlock::OnValidate() {
    VBehaviour::OnValidate();
    txtCountBlock = gameObject().GetComponentInChildren<platform::WorldText>(true);
}

void CountBlock::Awake() {
    VBehaviour::Awake();
    // An assigned text is kept; the child search runs only when there is none.
    if (!txtCountBlock) OnValidate();
    if (platform::Camera* cam = platform::Camera::main()) _cameraTrs = &cam->transform();
}

void CountBlock::Start() {
    VBehaviour::Start();
    FaceCamera();
}

void CountBlock::LateUpdate() {
    // Switching isUpdate off stops the turning too, leaving just the one from Start.
    if (!isUpdate) return;
    if (platform::WorldText* t = txtCountBlock.get()) t->setText(std::to_string(_countBlock));
    FaceCamera();
}

void CountBlock::FaceCamera() { FollowCamera::Face(VTransform(), _cameraTrs.get()); }

}  // namespace Game::Scripts::Component
