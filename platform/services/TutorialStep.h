#pragma once
#include "platform/core/Component.h"

namespace platform {

/// One step of the tutorial overlay (a highlight, a pointer). Its pipeline turns its targets into
/// what it shows; the presentation layer draws the result while the step's object is active.
class TutorialStep : public Component {
public:
    /// Recomputes what the step shows from its current targets and modifiers.
    virtual void RebuildPipeline() = 0;
    /// True once a rebuild found something to show.
    bool HasResult() const { return hasResult_; }

protected:
    bool hasResult_ = false;
};

}  // namespace platform
