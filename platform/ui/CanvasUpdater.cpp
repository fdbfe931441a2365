/*
 * Keeps a list of canvases and refreshes the enabled roots among them, telling each whether layout
 * changes were noted or engine objects freed since the last pass.
 */
#include "platform/ui/CanvasUpdater.h"

#include <algorithm>

#include "platform/core/LayoutChanges.h"
#include "platform/ui/Canvas.h"

namespace platform {

void CanvasUpdater::Register(Canvas& canvas) {
    std::erase_if(canvases_, [](const Ref<Canvas>& r) { return !r; });
    for (auto& r : canvases_)
        if (r.get() == &canvas) return;
    // A canvas registered again keeps its old place, and EventSystem breaks ties by that order.
    canvases_.emplace_back(&canvas);
}

std::vector<Canvas*> CanvasUpdater::canvases() const {
    std::vector<Canvas*> out;
    for (auto& r : canvases_)
        if (Canvas* c = r.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    return out;
}

void CanvasUpdater::UpdateAll() {
    auto each = [this](auto&& fn) {
        for (auto& r : canvases_)
            if (Canvas* c = r.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) fn(*c);
    };
    // Direct moves of UI transforms count as changes once taken over.
    each([](Canvas& c) { c.TakeOverMoves(); });
    const bool changed = LayoutChanges::count() != changesSeen_ || EngineObject::FreedCount() != freedSeen_;
    each([changed](Canvas& c) { c.Refresh(changed); });
    // Read after the refreshes, so changes noted by the layout itself do not make the next pass a
    // full one.
    changesSeen_ = LayoutChanges::count();
    freedSeen_ = EngineObject::FreedCount();
}

}  // namespace platform
