/*
 * Shows and hides a popup by switching its game object, with a scale punch as the entrance. Awake
 * records the main panel's scale, and Show returns to it before punching. Hide itself does not
 * raise CloseCallback; the close button's listener, added in Start, does so after hiding. The
 * EffectObject overloads grow a button or object from zero and leave the popup's own state alone.
 */
#include "_Varno/BoxBase/BasePopup.h"

#include <utility>

#include "platform/tween/Tweens.h"

namespace Varno::BoxBase {

void BasePopup::Awake() {
    if (platform::Transform* main = mainObj.get()) _originMainScale = main->localScale();
}

void BasePopup::Start() {
    platform::Button* close = btnClose.get();
    if (!close) return;
    // The button may outlive the popup (or the reverse): hold the popup by reference.
    close->onClick.AddListener([self = platform::Ref<BasePopup>(this)] {
        BasePopup* popup = self.get();
        if (!popup) return;
        popup->Hide();
        // Looked up again because hiding can lead to the popup's destruction.
        if (BasePopup* still = self.get()) still->CloseCallback.Invoke();
    });
}

void BasePopup::Show() {
    isShow = true;
    gameObject().SetActive(true);
    PunchMain();
}

void BasePopup::Hide() {
    isShow = false;
    gameObject().SetActive(false);
}

void BasePopup::PunchMain() {
    platform::Transform* main = mainObj.get();
    if (!main) return;
    platform::Tweens::Kill(main);
    // A killed punch can leave the panel partway, and the next punch would take that scale as its
    // base: stopped at 1.05, it would settle at 1.05 instead of 1.
    main->setLocalScale(_originMainScale);
    platform::Tweens::PunchScale(*main, platform::Vec3(0.1f, 0.1f, 1.0f), kPunchDuration, 5, 1.0f)
        .SetEase(platform::Ease::OutBounce)
        .SetUpdate(true);
}

void BasePopup::ActivateObject(platform::GameObject* obj, bool isActivate) {
    if (obj) obj->SetActive(isActivate);
}

void BasePopup::ActivateObject(platform::Button* btn, bool isActivate) {
    if (btn) btn->gameObject().SetActive(isActivate);
}

void BasePopup::EffectObject(platform::Button* btn, std::function<void()> onComplete) {
    // A null button returns without calling onComplete, so whatever the caller chained to it does
    // not run.
    if (!btn) return;
    platform::Transform& t = btn->transform();
    platform::Tweens::Kill(&t);
    t.setLocalScale(platform::Vec3::zero());
    btn->setInteractable(false);
    btn->gameObject().SetActive(true);
    platform::TweenHandle grow = platform::Tweens::Scale(t, 1.0f, kEffectDuration);
    platform::Ref<platform::Button> button(btn);
    // Without a follow-up the callback holds one handle: small enough to be kept without allocating.
    if (!onComplete) {
        grow.OnComplete([button] {
            if (platform::Button* b = button.get()) b->setInteractable(true);
        });
        return;
    }
    grow.OnComplete([button, done = std::move(onComplete)] {
        if (platform::Button* b = button.get()) b->setInteractable(true);
        // The early return above guarantees a non-empty function here; calling an empty
        // std::function would throw.
        done();
    });
}

void BasePopup::EffectObject(platform::GameObject* obj, std::function<void()> onComplete) {
    if (!obj) return;
    platform::Transform& t = obj->transform();
    platform::Tweens::Kill(obj);
    t.setLocalScale(platform::Vec3::zero());
    obj->SetActive(true);
    // Growth ends at scale 1 whatever the object was authored with: one set to 0.8 comes back at
    // 1.
    platform::Tweens::Scale(t, 1.0f, kEffectDuration).OnComplete(std::move(onComplete));
}

}  // namespace Varno::BoxBase
