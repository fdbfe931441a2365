#pragma once
#include "platform/core/Component.h"
#include "platform/core/LayoutChanges.h"
#include "platform/ui/RectTransform.h"

namespace platform {

/// Sizes its object's rectangle to the content's preferred size, per axis.
///
/// The content is the layout elements (texts, images) on the same object; when there are none,
/// the largest preferred size among the direct children's (switched-on) layout elements. Every UI pass
/// applies it; SetLayoutHorizontal / SetLayoutVertical apply one axis at once.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit() const { return horizontal_; }
    void setHorizontalFit(FitMode m) {
        horizontal_ = m;
        LayoutChanges::Note();
    }
    FitMode verticalFit() const { return vertical_; }
    void setVerticalFit(FitMode m) {
        vertical_ = m;
        LayoutChanges::Note();
    }

    /// Sizes the width to the preferred width now; nothing when the axis is unconstrained.
    void SetLayoutHorizontal() { Fit(RectTransform::Axis::Horizontal); }
    void SetLayoutVertical() { Fit(RectTransform::Axis::Vertical); }
    /// The content's preferred size along an axis.
    float PreferredSize(RectTransform::Axis axis) const;

private:
    void Fit(RectTransform::Axis axis);

    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace platform
