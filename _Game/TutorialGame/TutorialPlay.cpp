/*
 * Moves a hand image in a repeating press-and-drag gesture by chaining callbacks: the press in
 * Play ends in a delayed StartMove, whose drag ends in a delayed Play. Awake has to cache the
 * canvas and hand rectangles, and SetTransform has to supply both ends, before the loop can run.
 * The loop lives either in a tween targeted at the hand or in the pause held by _wait, so ending
 * it means clearing both.
 */
#include "_Game/TutorialGame/TutorialPlay.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectUtility.h"

namespace Game::TutorialGame {

using namespace platform;

void TutorialPlay::Awake() {
    _dragRT = objDrag ? objDrag->gameObject().GetComponent<RectTransform>() : nullptr;
    _canvasRT = canvas ? canvas->gameObject().GetComponent<RectTransform>() : nullptr;
    // Stays null for an overlay canvas, which is drawn without a camera; WorldToAnchored then
    // projects through the main camera instead.
    _uiCam = canvas && canvas->renderMode() != Canvas::RenderMode::ScreenSpaceOverlay ? canvas->worldCamera()
                                                                                       : nullptr;
}

void TutorialPlay::SetTransform(Transform* origin, Transform* target) {
    gameObject().SetActive(true);
    posOrigin = origin;
    posTarget = target;
}

void TutorialPlay::Play() {
    if (!posOrigin || !objDrag) return;
    objDrag->gameObject().SetActive(true);
    // A second Play restarts the loop rather than running two.
    CancelWait();
    RectTransform* rt = _dragRT.get();
    if (!rt) return;
    Tweens::Kill(rt);
    rt->setAnchoredPosition(WorldToAnchored(posOrigin->position()));

    Transform& hand = rt->transform();
    // With the default timings one round takes 2 s: 0.25 + 0.25 press, 0.25 pause, 1 drag, 0.25
    // pause.
    const float half = pressDuration * 0.5f;
    Tweens::NewSequence()
        .Append(Tweens::Scale(hand, Vec3(1, 1, 0), half).SetEase(Ease::InQuad))
        .Append(Tweens::Scale(hand, pressScale, half).SetEase(Ease::OutQuad))
        .SetTarget(rt)
        .OnComplete([self = Ref<TutorialPlay>(this)] {
            if (!self) return;
            self->_wait = Tweens::DelayedCall(kPressToMove, [self] {
                              if (self) self->StartMove();
                          }).SetUpdate(true);
        });
}

void TutorialPlay::StartMove() {
    if (!posTarget) return;
    RectTransform* rt = _dragRT.get();
    if (!rt) return;
    Ref<RectTransform> hand(rt);
    // The target is projected once, as the drag starts, so movement of the target or camera during
    // the drag shows only in the next round.
    Tweens::To<Vec2>([hand] { return hand ? hand->anchoredPosition() : Vec2(); },
                     [hand](Vec2 v) {
                         if (hand) hand->setAnchoredPosition(v);
                     },
                     WorldToAnchored(posTarget->position()), moveDuration)
        .SetEase(Ease::InOutQuad)
        .SetUpdate(true)
        .SetTarget(rt)
        .OnComplete([self = Ref<TutorialPlay>(this)] {
            if (!self) return;
            self->_wait = Tweens::DelayedCall(self->loopDelay, [self] {
                              if (self) self->Play();
                          }).SetUpdate(true);
        });
}

void TutorialPlay::Stop() {
    CancelWait();
    RectTransform* rt = _dragRT.get();
    if (rt) {
        Tweens::Kill(rt);
        if (posOrigin) rt->setAnchoredPosition(WorldToAnchored(posOrigin->position()));
    }
    if (objDrag) objDrag->gameObject().SetActive(false);
}

Vec2 TutorialPlay::WorldToAnchored(Vec3 worldPos) const {
    const Camera* cam = _uiCam ? _uiCam.get() : Camera::main();
    RectTransform* canvasRT = _canvasRT.get();
    if (!cam || !canvasRT) return Vec2();
    const Vec3 screen = cam->WorldToScreenPoint(worldPos);
    Vec2 local;
    // Takes _uiCam rather than cam: an overlay canvas maps screen pixels without a camera, so null
    // is passed even when the main camera did the projection.
    RectUtility::ScreenPointToLocalPointInRectangle(*canvasRT, Vec2(screen.x, screen.y), _uiCam.get(), local);
    return local;
}

void TutorialPlay::CancelWait() {
    _wait.Kill();
    _wait = {};
}

}  // namespace Game::TutorialGame
