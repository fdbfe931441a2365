#pragma once
#include "_Varno/Components/VBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldText.h"

namespace Game::Scripts::Component {

/// A number floating over a cell or a train car, turned to the camera. With isUpdate on it shows
/// `_countBlock` after every frame's updates; with it off the text keeps its authored content.
class CountBlock : public Varno::Components::VBehaviour {
public:
    bool isUpdate = true;
    /// The number shown; its owners (ice and portal cells, train cars) write it.
    int _countBlock = 0;
    platform::Ref<platform::WorldText> txtCountBlock;

    /// The text's transform (null without a text).
    platform::Transform* TransText() const;
    void UpdateText(int count) { _countBlock = count; }

    /// Filled from the children when empty.
    void OnValidate() override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void FaceCamera();

    platform::Ref<platform::Transform> _cameraTrs;
};

}  // namespace Game::Scripts::Component
