#pragma once
#include "platform/math/Rect.h"

namespace platform {

class RectTransform;

/// Lays a UI subtree out at once instead of waiting for the next UI pass.
class LayoutRebuilder {
public:
    /// Applies the content-size fitters of root and everything below it (parents before children),
    /// then re-places every rectangle from its anchored position. Inactive objects are laid out too.
    static void ForceRebuildLayoutImmediate(RectTransform& root);

private:
    static void Walk(RectTransform& node);
    /// Walk below a placed rectangle whose own rectangle is `parent`.
    static void WalkChildren(RectTransform& node, const Rect& parent);
};

}  // namespace platform
