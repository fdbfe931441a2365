#pragma once
#include "_Varno/Components/VBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/TextBase.h"

namespace Varno::Components {

/// Shows "Level {0}" with the current level before its first frame.
class LevelTextUI : public VBehaviour {
public:
    /// Filled from the children on validation (and at creation when still empty).
    platform::Ref<platform::TextBase> txtLevel;

    void OnValidate() override;
    void Awake() override;
    void Start() override;
};

}  // namespace Varno::Components
