/*
 * Turns anchors, pivot and size delta into a rectangle, and keeps the Transform's local x and y in
 * step with it. Data flows both ways: Place and PlaceIn write the anchored position out to the
 * Transform, while SyncFromTransform reads outside moves back, telling them apart by comparing
 * with written_. The setters go through Change, which syncs the whole subtree, edits the fields
 * and then lays the subtree out again. That order matters, because a pending move has to be
 * measured against the anchors it was made under.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace platform {

void RectTransform::Awake() {
    // Does nothing on a rectangle not yet placed; one already placed by a parent's layout pass
    // keeps any move made since.
    SyncFromTransform();
    ApplyLayout();
}

RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject().parentObject();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::drivingCanvas() const {
    Canvas* c = gameObject().GetComponent<Canvas>();
    return c && c->isRootCanvas() ? c : nullptr;
}

Rect RectTransform::rect() const {
    Vec2 size;
    if (Canvas* c = drivingCanvas()) {
        size = c->size();
    } else {
        RectTransform* p = parentRect();
        // Climbs the tree through each parent's own rect() until it meets a root canvas or an
        // object with no parent rectangle.
        Vec2 ps = p ? p->rect().size() : Vec2{};
        // With a parent 400 wide, anchors at 0.25 and 0.75 and a size delta of 20, the width is
        // 400 * 0.5 + 20 = 220.
        size = {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    }
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::RectIn(const Rect& parent) const {
    const Vec2 size{parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                    parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

namespace {

Vec2 ReferenceIn(const Rect& pr, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot) {
    Vec2 lo{pr.x + anchorMin.x * pr.width, pr.y + anchorMin.y * pr.height};
    Vec2 hi{pr.x + anchorMax.x * pr.width, pr.y + anchorMax.y * pr.height};
    // For a parent spanning -200 to 200, anchors 0 and 1 and pivot 0.25, x is -200 + 400 * 0.25 =
    // -100.
    return {lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
}

}  // namespace

Vec2 RectTransform::ReferencePoint() const {
    RectTransform* p = parentRect();
    return ReferenceIn(p ? p->rect() : Rect{}, anchorMin_, anchorMax_, pivot_);
}

void RectTransform::SyncFromTransform() const {
    if (!placed_) return;
    Vec3 lp = transform().localPosition();
    Vec2 now{lp.x, lp.y};
    // Unmoved is the common case: answer it before looking for a canvas.
    if (now == written_ || drivingCanvas()) return;
    // The inverse of Place: whatever separates the Transform from the reference point becomes the
    // anchored position.
    anchored_ = now - ReferencePoint();
    written_ = now;
    LayoutChanges::Note();
}

void RectTransform::SyncSubtree() {
    SyncFromTransform();
    // The walk stops at a child without a RectTransform, so rectangles beneath such a child are
    // not reached.
    for (auto& child : gameObject().children())
        if (auto* r = child->GetComponent<RectTransform>()) r->SyncSubtree();
}

void RectTransform::Place() {
    if (Canvas* c = drivingCanvas()) {
        c->PlaceRoot();
        return;
    }
    placed_ = true;
    Vec2 p = ReferencePoint() + anchored_;
    Vec3 lp = transform().localPosition();
    transform().setLocalPosition({p.x, p.y, lp.z});
    // Remembering the value just written keeps the next sync from taking this placement for an
    // outside move.
    written_ = p;
}

void RectTransform::PlaceIn(const Rect& parent) {
    placed_ = true;
    Vec2 p = ReferenceIn(parent, anchorMin_, anchorMax_, pivot_) + anchored_;
    Vec3 lp = transform().localPosition();
    transform().setLocalPosition({p.x, p.y, lp.z});
    written_ = p;
}

void RectTransform::ApplyLayout() {
    Place();
    for (auto& child : gameObject().children())
        if (auto* r = child->GetComponent<RectTransform>()) r->ApplyLayout();
}

Vec2 RectTransform::anchoredPosition() const {
    SyncFromTransform();
    return anchored_;
}

void RectTransform::setAnchoredPosition(Vec2 v) {
    Change([&] { anchored_ = v; });
}

void RectTransform::setAnchorMin(Vec2 v) {
    Change([&] { anchorMin_ = v; });
}

void RectTransform::setAnchorMax(Vec2 v) {
    Change([&] { anchorMax_ = v; });
}

void RectTransform::setPivot(Vec2 v) {
    Change([&] { pivot_ = v; });
}

void RectTransform::setSizeDelta(Vec2 v) {
    Change([&] { sizeDelta_ = v; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    RectTransform* p = parentRect();
    Vec2 ps = p ? p->rect().size() : Vec2{};
    Change([&] {
        if (axis == Axis::Horizontal)
            sizeDelta_.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
        else
            sizeDelta_.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
    });
}

void RectTransform::SetSize(float width, float height) {
    RectTransform* p = parentRect();
    Vec2 ps = p ? p->rect().size() : Vec2{};
    Change([&] {
        sizeDelta_ = {width - ps.x * (anchorMax_.x - anchorMin_.x), height - ps.y * (anchorMax_.y - anchorMin_.y)};
    });
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vec3{r.xMin(), r.yMin(), 0}, Vec3{r.xMin(), r.yMax(), 0}, Vec3{r.xMax(), r.yMax(), 0},
            Vec3{r.xMax(), r.yMin(), 0}};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    for (auto& p : c) p = transform().TransformPoint(p);
    return c;
}

}  // namespace platform
