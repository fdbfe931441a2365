/*
 * Gives a grid cell its node, its small cells and its border decoration, and offers derived cells
 * a shared way to turn their model. The decoration depends on the neighbour links, so these must
 * be in place before SetNote, or SetActivateVisual has to run again.
 */
#include "_Game/Scripts/Grid/BigCell.h"

#include "_Game/Scripts/Grid/SmallCell.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quat.h"

namespace Game::Scripts::Grid {

void BigCell::SetNote(platform::Int2 node, const std::vector<SmallCell*>* cells) {
    currentNode = node;
    SetActivateVisual();
    // A null or empty list leaves the present children alone.
    if (cells && !cells->empty()) nodeChildren.assign(cells->begin(), cells->end());
}

void BigCell::SetActivateVisual() {
    platform::GameObject* visual = objVisual.get();
    if (!visual) return;
    // A cell with no neighbours, or with rail neighbours alone, stays hidden; one non-rail
    // neighbour is enough to show it.
    bool show = false;
    for (const auto& n : neighbours)
        if (n && !n->IsRail()) show = true;
    visual->SetActive(show);
}

platform::GameObject* BigCell::ObjVisual() const { return objVisual.get(); }
void BigCell::SetObjVisual(platform::GameObject* visual) { objVisual = visual; }

void BigCell::TurnModelToFace(platform::Transform* model, MoveDirection side) {
    if (!model) return;
    float yaw = 0;
    switch (side) {
        case MoveDirection::Up: yaw = -90; break;
        case MoveDirection::Down: yaw = 90; break;
        case MoveDirection::Left: yaw = 180; break;
        case MoveDirection::Right: yaw = 0; break;
    }
    model->setRotation(platform::Quat::Euler(0, yaw, 0));
}

}  // namespace Game::Scripts::Grid
