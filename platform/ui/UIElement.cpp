/*
 * Ties a drawn element to its rectangle and canvas, looking both up on each call instead of
 * storing them.
 */
#include "platform/ui/UIElement.h"

#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectUtility.h"

namespace platform {

// Called for its side effect: an object without a RectTransform gains one here.
void UIElement::Awake() { rectTransform(); }

RectTransform& UIElement::rectTransform() {
    if (auto* r = gameObject().GetComponent<RectTransform>()) return *r;
    return *gameObject().AddComponent<RectTransform>();
}

Canvas* UIElement::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

bool UIElement::HitTest(Vec2 screenPoint, const Camera* camera) {
    return RectUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, camera);
}

}  // namespace platform
