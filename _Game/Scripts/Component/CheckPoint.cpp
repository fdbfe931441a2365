#include "_Game/Scripts/Component/CheckPoint.h"

#include "platform/tween/Tweens.h"

namespace Game::Scripts::Component {

void CheckPoint::Start() { AnimVisual(); }

void CheckPoint::AnimVisual() {
    platform::Transform* v = visual.get();
    if (!v) return;
    platform::Tweens::Scale(*v, scale, durationScale)
        .SetEase(platform::Ease::InOutQuad)
        .SetLoops(-1, platform::LoopType::Yoyo);
}

}  // namespace Game::Scripts::Component
