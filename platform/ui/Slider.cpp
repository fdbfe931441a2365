/*
 * Keeps a value within a range and lets a pointer drive it. A press or drag becomes a fraction
 * along the rectangle, then a value, and ends in Set, as the other changes do. Set clamps, drops
 * unchanged values and raises the signal.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectUtility.h"

namespace platform {

float Slider::Clamp(float v) const {
    // Ordering the bounds here lets minValue exceed maxValue: 10 and 0 still clamp to 0 … 10.
    float lo = std::fmin(min_, max_), hi = std::fmax(min_, max_);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    if (std::isnan(v)) return;
    v = Clamp(v);
    if (v == value_) return;
    // Stored before the signal goes out, so a listener that calls value() reads the new one.
    value_ = v;
    if (notify) onValueChanged.Invoke(v);
}

float Slider::normalizedValue() const { return min_ == max_ ? 0.0f : Mathf::InverseLerp(min_, max_, value_); }

void Slider::setNormalizedValue(float t) { setValue(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(t))); }

void Slider::setMinValue(float v) {
    min_ = v;
    setValue(value_);
}

void Slider::setMaxValue(float v) {
    max_ = v;
    setValue(value_);
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    setValue(value_);
}

void Slider::FollowPointer(const PointerEventData& data) {
    if (!IsInteractable()) return;
    auto* rt = gameObject().GetComponent<RectTransform>();
    Vec2 local;
    if (!rt || !RectUtility::ScreenPointToLocalPointInRectangle(*rt, data.position, data.pressEventCamera.get(), local)) return;
    Rect r = rt->rect();
    bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    float span = horizontal ? r.width : r.height;
    if (span <= 0) return;
    // The rectangle's x is its left edge relative to the pivot: 200 wide with a centred pivot, a
    // local x of 50 gives (50 + 100) / 200 = 0.75, or 0.25 from right to left. Beyond the ends,
    // setNormalizedValue clamps to 0 … 1.
    float t = horizontal ? (local.x - r.x) / span : (local.y - r.y) / span;
    if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) t = 1 - t;
    setNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) { FollowPointer(data); }
void Slider::OnDrag(PointerEventData& data) { FollowPointer(data); }

}  // namespace platform
