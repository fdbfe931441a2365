/*
 * Works out which alpha, interactability and raycast blocking hold for an object by climbing its
 * parents on each query. Nothing is cached, so a changed group counts from the next query.
 */
#include "platform/ui/CanvasGroup.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"

namespace platform {
namespace {

/// Calls fn on each group that counts for the object, nearest first; fn returns false to stop.
template <class Fn>
void ForGroups(const GameObject& object, Fn&& fn) {
    for (const GameObject* o = &object; o; o = o->parentObject()) {
        bool stop = false;
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            if (!fn(*g)) return;
            // Noted rather than acted on at once, so the object's remaining groups still count
            // before the climb ends.
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::setAlpha(float a) { alpha_ = std::isnan(a) ? 0.0f : Mathf::Clamp01(a); }

float CanvasGroup::AlphaFor(const GameObject& object) {
    float a = 1;
    ForGroups(object, [&a](CanvasGroup& g) {
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableFor(const GameObject& object) {
    bool on = true;
    // The assigned value is also the answer to ForGroups, so the first off ends the climb.
    ForGroups(object, [&on](CanvasGroup& g) { return on = g.interactable(); });
    return on;
}

bool CanvasGroup::BlocksRaycastsFor(const GameObject& object) {
    bool on = true;
    ForGroups(object, [&on](CanvasGroup& g) { return on = g.blocksRaycasts(); });
    return on;
}

}  // namespace platform
