#include "platform/ui/LayoutRebuilder.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

void Fit(RectTransform& node) {
    for (ContentSizeFitter* f : node.gameObject().GetComponents<ContentSizeFitter>()) {
        if (!f->enabled()) continue;
        f->SetLayoutHorizontal();
        f->SetLayoutVertical();
    }
}

}  // namespace

void LayoutRebuilder::Walk(RectTransform& node) {
    Fit(node);
    node.Place();
    WalkChildren(node, node.rect());
}

void LayoutRebuilder::WalkChildren(RectTransform& node, const Rect& parent) {
    for (auto& child : node.gameObject().children()) {
        auto* r = child->GetComponent<RectTransform>();
        if (!r) continue;
        // A canvas of its own may size itself: ask it as a walk's root does.
        if (child->GetComponent<Canvas>()) {
            Walk(*r);
            continue;
        }
        Fit(*r);
        r->PlaceIn(parent);
        WalkChildren(*r, r->RectIn(parent));
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    // Take over any direct Transform moves first, while the old rectangles still hold.
    root.SyncSubtree();
    Walk(root);
}

}  // namespace platform
