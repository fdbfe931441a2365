/*
 * Folds the object's enabled bounds modifiers into one region, each receiving what the previous
 * one left. If none remains at the end, the bounds return to their default.
 */
#include "platform/services/TutorialHighlightStep.h"

#include "platform/core/GameObject.h"
#include "platform/services/TutorialBoundsModifier.h"

namespace platform {

void TutorialHighlightStep::RebuildPipeline() {
    Bounds bounds;
    bool has = false;
    for (TutorialBoundsModifier* m : gameObject().GetComponents<TutorialBoundsModifier>())
        if (m->enabled()) m->Apply(bounds, has);
    bounds_ = has ? bounds : Bounds();
    hasResult_ = has;
}

}  // namespace platform
