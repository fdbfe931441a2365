#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/LayoutChanges.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace platform {

class Canvas;

/// The rectangle of a UI object, laid out in its parent's rectangle.
///
/// It sits next to the object's Transform (which every object has) and drives that Transform's
/// local x and y: local position = the anchor reference point in the parent's rectangle +
/// anchoredPosition, where the reference point is the point between the anchors weighted by the
/// pivot. Local coordinates have their origin at the object's pivot; local z is left alone.
///
/// The parent rectangle is the parent object's RectTransform; a root canvas's rectangle is the
/// screen divided by the scale factor (the canvas places it, see Canvas); an object without a
/// rectangle above it lays out in a zero-size rectangle at its parent's origin.
///
/// Moving the Transform directly (a world-position tween) is fine: anchoredPosition follows it.
/// A new rectangle starts at anchoredPosition (0, 0), size 100 × 100, anchors and pivot centred.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    Vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vec2 v);
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vec2 v);
    Vec2 pivot() const { return pivot_; }
    /// Keeps anchoredPosition, so the rectangle moves around the pivot's place.
    void setPivot(Vec2 v);
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 v);
    /// Sets x and y only: local z stays as it is.
    void setAnchoredPosition(Vec3 v) { setAnchoredPosition(Vec2(v.x, v.y)); }
    /// The size beyond the anchors' span: the size itself when both anchors meet.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 v);
    /// Gives the rectangle this size under its current anchors.
    void SetSize(float width, float height);
    void SetSize(Vec2 size) { SetSize(size.x, size.y); }
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// In local coordinates (origin at the pivot).
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> GetWorldCorners() const;
    std::array<Vec3, 4> GetLocalCorners() const;

    /// The parent object's rectangle, or null.
    RectTransform* parentRect() const;
    /// The canvas that places this rectangle (it is that canvas's root), or null.
    Canvas* drivingCanvas() const;

    /// Re-places this rectangle and every rectangle below it from their anchored positions.
    void ApplyLayout();

    void Awake() override;

private:
    friend class LayoutRebuilder;
    friend class Canvas;

    /// Where anchoredPosition (0, 0) puts the pivot, in the parent's local coordinates.
    Vec2 ReferencePoint() const;
    /// Takes over a move made on the Transform since the last write.
    void SyncFromTransform() const;
    void SyncSubtree();
    /// Places the Transform from anchoredPosition (this rectangle only).
    void Place();
    /// rect() and Place() for a rectangle without a canvas of its own, given its parent's rectangle
    /// (a layout pass hands it down instead of asking each parent up the tree again).
    Rect RectIn(const Rect& parent) const;
    void PlaceIn(const Rect& parent);
    /// Runs a change that can move the rectangles below: they keep their anchored positions.
    template <class Fn>
    void Change(Fn&& fn) {
        SyncSubtree();
        fn();
        LayoutChanges::Note();
        ApplyLayout();
    }

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 anchored_;
    mutable Vec2 written_;      // the local x, y last written to (or read from) the Transform
    mutable bool placed_ = false;  // false until first placed: the Transform does not follow yet
};

}  // namespace platform
