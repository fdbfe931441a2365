/*
 * Resizes the bounds earlier stages produced; without any, it changes nothing.
 */
#include "platform/services/ScaleBoundsModifier.h"

namespace platform {

void ScaleBoundsModifier::Apply(Bounds& bounds, bool& has) const {
    if (has) bounds = Bounds(bounds.center, Vec3::Scale(bounds.size(), scale_));
}

}  // namespace platform
