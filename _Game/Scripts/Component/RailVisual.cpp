/*
 * Works out which rail cells one end of a train could enter and puts an arrow on each.
 * ShowArrowDirection compares its input with the cached values, tests cells through IsPath and
 * hands the shown arrows to SetPosition. The level is fetched in Start, or on the first
 * recomputation if it was not there yet.
 */
#include "_Game/Scripts/Component/RailVisual.h"

#include <string>

#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Game/Scripts/TrainSegment.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace Game::Scripts::Component {

using platform::GameObject;
using platform::Int2;
using platform::Vec3;

void RailVisual::Start() { _global = RuleController::GridGlobal::Instance(); }

void RailVisual::SetArrows(GameObject* up, GameObject* left, GameObject* right) {
    arrowUp = up;
    arrowLeft = left;
    arrowRight = right;
}

GameObject* RailVisual::ArrowUp() const { return arrowUp.get(); }
GameObject* RailVisual::ArrowLeft() const { return arrowLeft.get(); }
GameObject* RailVisual::ArrowRight() const { return arrowRight.get(); }

void RailVisual::HideAll() {
    for (GameObject* arrow : {arrowUp.get(), arrowLeft.get(), arrowRight.get()})
        if (arrow) arrow->SetActive(false);
}

// Without a level no cell counts as a path, so all three arrows end up hidden.
bool RailVisual::IsPath(Int2 cell) const {
    const auto* level = _global.get();
    return level && level->HasRail(cell) && !level->HasTrain(cell);
}

void RailVisual::ShowArrowDirection(TrainSegment* trainSegment, Int2 dir, bool isActive, bool head) {
    if (!trainSegment) {
        if (_cachedIsActive) {
            HideAll();
            _cachedIsActive = false;
        }
        // Forgetting the segment makes the next real one differ from the cache, which forces a
        // recomputation even if it is the same car as before.
        _cachedTrainSegment.reset();
        return;
    }
    const Int2 g = trainSegment->GridPos();
    // The car's grid position is part of the key, so the same segment moving by one cell refreshes
    // the arrows.
    if (_cachedTrainSegment.get() == trainSegment && _cachedGridPos == g && _cachedDir == dir &&
        _cachedIsActive == isActive && _cachedHead == head)
        return;
    _cachedTrainSegment = trainSegment;
    _cachedGridPos = g;
    _cachedDir = dir;
    _cachedIsActive = isActive;
    _cachedHead = head;
    if (!_global) _global = RuleController::GridGlobal::Instance();

    if (!isActive) {
        HideAll();
        return;
    }
    const Int2 ahead = g + dir;
    // Quarter turns on the grid: for dir (0, 1), left is (-1, 0) and right is (1, 0).
    const Int2 left{-dir.y, dir.x};
    const Int2 right{dir.y, -dir.x};
    const bool aheadFree = IsPath(ahead);

    if (GameObject* arrow = arrowUp.get()) {
        // The straight arrow sits two cells on, and needs both that cell and the one before it
        // free.
        const bool shown = IsPath(g + dir * 2) && aheadFree;
        if (shown) SetPosition(arrow, g + dir * 2, dir, head, true);
        arrow->SetActive(shown);
    }
    // A side arrow stands beside the car, or beside the cell ahead when the turn comes one step on.
    auto side = [&](GameObject* arrow, Int2 turn) {
        if (!arrow) return;
        // With the car at (2, 3) and dir (0, 1), the left arrow goes to (1, 3) if that is a path.
        // Otherwise, with (2, 4) free, it is tried at (1, 4).
        const Int2 base = (IsPath(g + turn) || !aheadFree) ? g : ahead;
        const bool shown = IsPath(base + turn);
        if (shown) SetPosition(arrow, base + turn, turn, head, false);
        arrow->SetActive(shown);
    };
    side(arrowLeft.get(), left);
    side(arrowRight.get(), right);
}

void RailVisual::SetPosition(GameObject* obj, Int2 cell, Int2 direction, bool isHead, bool isUp) {
    if (!obj) return;
    obj->setName("(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")");
    const auto* level = _global.get();
    if (!level) return;
    Vec3 target = level->GetWorldCenterOfCell(cell);
    if (isUp) {
        const Vec3 back = Vec3(static_cast<float>(direction.x), 0, static_cast<float>(direction.y)).normalized();
        // Grid y runs along world z. The ahead arrow is drawn back towards the train, by 0.5 for a
        // head and 0.7 for a tail.
        target -= back * (isHead ? Offset : 0.7f);
    }
    const Vec3 local = transform().InverseTransformPoint(target);
    // The local height is forced to 0, so the arrow stays level with this object whatever height
    // the cell centre has.
    obj->transform().setLocalPosition({local.x, 0, local.z});
    // The arrow's drawing points along its forward: where the train would go.
    obj->transform().setRotation(
        platform::Quat::LookRotation(Vec3(static_cast<float>(direction.x), 0, static_cast<float>(direction.y)), Vec3::up()));
}

}  // namespace Game::Scripts::Component
