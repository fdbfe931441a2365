#pragma once
#include "platform/core/Component.h"
#include "platform/math/Bounds.h"

namespace platform {

/// One stage of a highlight's bounds pipeline; stages sit on the highlight step's object and run
/// in the order they were added.
class TutorialBoundsModifier : public Component {
public:
    /// Changes the bounds; `has` says whether there are any yet, and may be set or cleared.
    virtual void Apply(Bounds& bounds, bool& has) const = 0;
};

}  // namespace platform
