#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

namespace Game::Scripts::Component {

/// A pulsing marker on a board; the level-1 hint drags from the first train to a board's first one.
class CheckPoint : public platform::Component {
public:
    /// The marker's look pulses from the first frame on.
    void Start() override;
    void AnimVisual();

    void SetVisual(platform::Transform* look);
    platform::Transform* Visual() const;

    float durationScale = 0.7f;
    float scale = 0.8f;

private:
    platform::Ref<platform::Transform> visual;
};

}  // namespace Game::Scripts::Component
