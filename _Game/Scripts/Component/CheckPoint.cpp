/*
 * Starts an endless pulse on the marker's look, with one tween that Start launches.
 */
#include "_Game/Scripts/Component/CheckPoint.h"

#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/Tweens.h"

namespace Game::Scripts::Component {

void CheckPoint::Start() { AnimVisual(); }

// Loops of -1 never end and Yoyo runs each second pass backwards: 0.7 s to scale 0.8, then 0.7 s
// back.
void CheckPoint::AnimVisual() {
    platform::Transform* look = visual.get();
    if (!look) return;
    platform::Tweens::Scale(*look, scale, durationScale)
        .SetEase(platform::Ease::InOutQuad)
        .SetLoops(-1, platform::LoopType::Yoyo);
}

void CheckPoint::SetVisual(platform::Transform* look) { visual = look; }
platform::Transform* CheckPoint::Visual() const { return visual.get(); }

}  // namespace Game::Scripts::Component
