#include "platform/ui/LayoutRebuilder.h"

#include "platform/ui/ContentSizeFitter.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {
void LayoutRebuilder::Walk(RectTransform& node) {
    for (ContentSizeFitter* f : node.gameObject().GetComponents<ContentSizeFitter>()) {
        if (!f->enabled()) continue;
        f->SetLayoutHorizontal();
        f->SetLayoutVertical();
    }
    node.Place();
    for (auto& child : node.gameObject().children())
        if (auto* r = child->GetComponent<RectTransform>()) Walk(*r);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    // Take over any direct Transform moves first, while the old rectangles still hold.
    root.SyncSubtree();
    Walk(root);
}

}  // namespace platform
