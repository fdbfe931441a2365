#pragma once
#include "platform/core/GameObject.h"
#include "platform/math/Bounds.h"
#include "platform/services/TutorialStep.h"

namespace platform {

/// Highlights a region of the world. Its bounds come from the bounds modifiers on its object, run
/// in order; without a modifier that gives bounds there is nothing to highlight.
class TutorialHighlightStep : public TutorialStep {
public:
    /// The first modifier of type T on this step's object, or null.
    template <class T>
    T* GetModifier() const {
        return gameObject().GetComponent<T>();
    }

    void RebuildPipeline() override;
    /// The world region last built.
    const Bounds& highlightBounds() const { return bounds_; }

private:
    Bounds bounds_;
};

}  // namespace platform
