#include "_Game/Scripts/Grid/BigCell.h"

#include "_Game/Scripts/Grid/SmallCell.h"
#include "platform/core/GameObject.h"

namespace Game::Scripts::Grid {

void BigCell::SetNote(platform::Int2 node, const std::vector<SmallCell*>* cells) {
    currentNode = node;
    SetActivateVisual();
    if (cells && !cells->empty()) nodeChildren.assign(cells->begin(), cells->end());
}

void BigCell::SetActivateVisual() {
    platform::GameObject* visual = objVisual.get();
    if (!visual) return;
    bool show = false;
    for (const auto& n : neighbours)
        if (n && !n->IsRail()) show = true;
    visual->SetActive(show);
}

platform::GameObject* BigCell::ObjVisual() const { return objVisual.get(); }
void BigCell::SetObjVisual(platform::GameObject* visual) { objVisual = visual; }

}  // namespace Game::Scripts::Grid
