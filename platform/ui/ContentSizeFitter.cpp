#include "platform/ui/ContentSizeFitter.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/ILayoutElement.h"

namespace platform {
namespace {

/// The largest preferred size among the object's enabled layout elements; false when it has none.
/// Inactive trees are laid out too, so activity is judged by the objects' own switches.
bool PreferredOf(const GameObject& o, RectTransform::Axis axis, float& out) {
    bool any = false;
    for (auto& c : o.components()) {
        auto* e = c->As<ILayoutElement>();
        if (!e || !c->enabled()) continue;
        float v = axis == RectTransform::Axis::Horizontal ? e->preferredWidth() : e->preferredHeight();
        out = any ? std::max(out, v) : v;
        any = true;
    }
    return any;
}

}  // namespace

float ContentSizeFitter::PreferredSize(RectTransform::Axis axis) const {
    float size = 0;
    if (PreferredOf(gameObject(), axis, size)) return size;
    for (auto& child : gameObject().children()) {
        float v = 0;
        if (child->activeSelf() && PreferredOf(*child, axis, v)) size = std::max(size, v);
    }
    return size;
}

void ContentSizeFitter::Fit(RectTransform::Axis axis) {
    FitMode mode = axis == RectTransform::Axis::Horizontal ? horizontal_ : vertical_;
    if (mode != FitMode::PreferredSize) return;
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    float size = PreferredSize(axis);
    Vec2 now = rt->size();
    if ((axis == RectTransform::Axis::Horizontal ? now.x : now.y) == size) return;
    rt->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace platform
