#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/services/TutorialBoundsModifier.h"

namespace platform {

/// Sizes the highlight to hold several objects: the world bounds of every renderer on each target
/// or below it (or the target's position when it draws nothing). Targets that are gone are skipped.
class MultiTargetBoundsModifier : public TutorialBoundsModifier {
public:
    const std::vector<Ref<GameObject>>& targets() const { return targets_; }
    void setTargets(std::vector<Ref<GameObject>> targets) { targets_ = std::move(targets); }

    void Apply(Bounds& bounds, bool& has) const override;

private:
    std::vector<Ref<GameObject>> targets_;
};

}  // namespace platform
