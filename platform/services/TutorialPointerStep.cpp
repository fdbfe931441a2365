/*
 * Places the pointer, or resets it to zero without a result when the target is gone.
 */
#include "platform/services/TutorialPointerStep.h"

namespace platform {

void TutorialPointerStep::RebuildPipeline() {
    Transform* t = target_.get();
    hasResult_ = t != nullptr;
    position_ = t ? t->position() + offset_ : Vec3::zero();
}

}  // namespace platform
