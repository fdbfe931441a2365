/*
 * Plays a short text effect on a reusable object. OnEnable resets scale and position, SetText
 * starts the rise and shrink, and the end of the sequence hands the object back to the pool.
 */
#include "_Game/Scripts/Component/FxTextFly.h"

#include "platform/core/GameObject.h"
#include "platform/core/ObjectPool.h"
#include "platform/math/Vec3.h"
#include "platform/tween/Tweens.h"

namespace Game::Scripts::Component {

using platform::Ref;
using platform::RectTransform;

void FxTextFly::OnValidate() {
    VBehaviour::OnValidate();
    text = gameObject().GetComponentInChildren<platform::TextBase>(true);
    rectTransform = gameObject().GetComponent<RectTransform>();
}

void FxTextFly::Awake() {
    VBehaviour::Awake();
    if (!text || !rectTransform) OnValidate();
}

void FxTextFly::OnEnable() {
    VBehaviour::OnEnable();
    // The last use ended at scale 0, so without this reset a reused text would stay invisible.
    VTransform().setLocalScale(platform::Vec3::one());
    if (RectTransform* r = rectTransform.get()) r->setAnchoredPosition(platform::Vec3::zero());
}

void FxTextFly::SetText(const std::string& value) {
    if (platform::TextBase* t = text.get()) t->setText(value);
    RectTransform* r = rectTransform.get();
    if (!r) return;
    Ref<RectTransform> rect(r);
    // The tween reads its starting height through the getter, and kRise is the height to reach,
    // not a distance to add.
    auto rise = platform::Tweens::To<float>(
        [rect] { return rect ? rect->anchoredPosition().y : 0.0f; },
        [rect](float y) {
            // Only y is driven; x is read afresh at each step, so a horizontal move made meanwhile
            // survives.
            if (RectTransform* rt = rect.get()) rt->setAnchoredPosition(platform::Vec2(rt->anchoredPosition().x, y));
        },
        kRise, kRiseDuration);
    platform::Tweens::NewSequence()
        .Append(rise)
        .Append(platform::Tweens::Scale(VTransform(), 0.0f, kShrinkDuration))
        .SetTarget(this)
        .OnComplete([self = Ref<FxTextFly>(this)] {
            if (FxTextFly* fx = self.get()) platform::ObjectPool::Instance().Despawn(&fx->gameObject());
        });
}

}  // namespace Game::Scripts::Component
