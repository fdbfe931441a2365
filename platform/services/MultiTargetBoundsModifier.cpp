#include "platform/services/MultiTargetBoundsModifier.h"

#include "platform/render/Renderer.h"

namespace platform {

void MultiTargetBoundsModifier::Apply(Bounds& bounds, bool& has) const {
    // The targets replace whatever came before: this stage is the source of the bounds.
    has = false;
    const auto add = [&](const Bounds& b) {
        if (has) {
            bounds.Encapsulate(b);
        } else {
            bounds = b;
            has = true;
        }
    };
    for (const auto& ref : targets_) {
        GameObject* target = ref.get();
        if (!target) continue;
        auto renderers = target->GetComponentsInChildren<Renderer>(true);
        if (renderers.empty()) add(Bounds(target->transform().position(), Vec3::zero()));
        for (Renderer* r : renderers) add(r->bounds());
    }
}

}  // namespace platform
