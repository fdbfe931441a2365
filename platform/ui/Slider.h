#pragma once
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/core/Signal.h"

namespace platform {

/// A value between minValue and maxValue (0 … 1 by default), set by code or by pressing and
/// dragging along the slider's rectangle.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// Raised with the new value, only when the value changes through setValue or the pointer.
    Signal<float> onValueChanged;

    float value() const { return value_; }
    /// Clamped into the range (rounded when wholeNumbers); NaN is ignored.
    void setValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    /// 0 at minValue, 1 at maxValue (0 when the range is empty).
    float normalizedValue() const;
    void setNormalizedValue(float t);

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    /// Re-clamps the value (raising onValueChanged when that moves it).
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);
    Direction direction() const { return direction_; }
    void setDirection(Direction d) { direction_ = d; }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void FollowPointer(const PointerEventData& data);

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
};

}  // namespace platform
