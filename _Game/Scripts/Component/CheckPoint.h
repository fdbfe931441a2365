#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Game::Scripts::Component {

/// The pulsing marker a board places where the level-1 hint drags to.
class CheckPoint : public platform::Component {
public:
    platform::Ref<platform::Transform> visual;
    float durationScale = 0.7f;
    float scale = 0.8f;

    void Start() override;
    /// visual pulses to `scale` and back, in-out-quad, forever.
    void AnimVisual();
};

}  // namespace Game::Scripts::Component
