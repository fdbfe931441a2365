#pragma once
#include "platform/math/Vec3.h"
#include "platform/services/TutorialBoundsModifier.h"

namespace platform {

/// Scales the highlight's bounds about their centre, axis by axis.
class ScaleBoundsModifier : public TutorialBoundsModifier {
public:
    Vec3 scale() const { return scale_; }
    void setScale(Vec3 scale) { scale_ = scale; }

    void Apply(Bounds& bounds, bool& has) const override;

private:
    Vec3 scale_ = Vec3::one();
};

}  // namespace platform
