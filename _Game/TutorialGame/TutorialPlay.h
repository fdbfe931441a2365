#pragma once
#include "_Game/TutorialGame/PointTutorial.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Game::TutorialGame {

/// The level-1 hint: a hand on a UI canvas presses on the first train's head, drags to the
/// board's checkpoint and does it again, until Stop.
///
/// One loop: press down (scale to (1, 1, 0), in-quad) then press in (scale to pressScale,
/// out-quad), each pressDuration / 2 on the game clock; a 0.25 s pause; the drag to the target in
/// moveDuration (in-out-quad); a loopDelay pause; again. The drag and the pauses run on the real
/// clock. Origin and target are projected again at each step, so the hand follows them.
class TutorialPlay : public platform::Component {
public:
    /// Shows this object and sets where the drag starts and ends.
    void SetTransform(platform::Transform* origin, platform::Transform* target);
    /// Starts the loop from the press; nothing without an origin or a hand.
    void Play();
    /// The drag part of the loop; nothing without a target.
    void StartMove();
    /// Ends the loop: the hand goes back to the origin's place and hides. A pause already running
    /// is cancelled too, so a stopped hint stays stopped.
    void Stop();
    /// A world point as an anchored position on the canvas.
    platform::Vec2 WorldToAnchored(platform::Vec3 worldPos) const;

    void Awake() override;

    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::Transform> posOrigin;
    platform::Ref<platform::Transform> posTarget;
    platform::Ref<PointTutorial> objDrag;
    float moveDuration = 1;
    float loopDelay = 0.25f;
    float pressDuration = 0.5f;
    float pressScale = 0.8f;

private:
    /// The pause between press and drag.
    static constexpr float kPressToMove = 0.25f;

    /// Ends the pending pause, if any.
    void CancelWait();

    platform::Ref<platform::RectTransform> _dragRT;
    platform::Ref<platform::RectTransform> _canvasRT;
    platform::Ref<platform::Camera> _uiCam;
    platform::TweenHandle _wait;
};

}  // namespace Game::TutorialGame
