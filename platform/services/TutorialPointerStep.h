#pragma once
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vec3.h"
#include "platform/services/TutorialStep.h"

namespace platform {

/// Points at a target in the world: a pointer drawn at the target's position plus an offset.
class TutorialPointerStep : public TutorialStep {
public:
    Transform* target() const { return target_.get(); }
    void setTarget(Transform* target) { target_ = target; }
    /// World offset of the pointer from its target.
    Vec3 offset() const { return offset_; }
    void setOffset(Vec3 offset) { offset_ = offset; }

    void RebuildPipeline() override;
    /// Where the pointer was last placed, in the world.
    Vec3 pointerPosition() const { return position_; }

private:
    Ref<Transform> target_;
    Vec3 offset_;
    Vec3 position_;
};

}  // namespace platform
