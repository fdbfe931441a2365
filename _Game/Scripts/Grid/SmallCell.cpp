/*
 * Keeps a fine-grid cell's occupancy and what depends on it: the free-neighbour check, the
 * selection look and the sink tween. Occupancy is read from the objects on the cell when its
 * neighbours are linked, so passengers and boxes have to be in place before SetNeighbor runs.
 */
#include "_Game/Scripts/Grid/SmallCell.h"

#include "_Game/Scripts/GamePlay/Character.h"
#include "_Game/Scripts/Grid/BigCell.h"
#include "_Game/Scripts/Grid/WoodenBox.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/Tweens.h"

namespace Game::Scripts::Grid {

void SmallCell::SetNeighbor(CellBase* up, CellBase* down, CellBase* right, CellBase* left) {
    CellBase::SetNeighbor(up, down, right, left);
    IsCharacter = FindOnCell<GamePlay::Character>() != nullptr;
    IsWoodenBox = FindOnCell<WoodenBox>() != nullptr;
}

void SmallCell::SetParentCell(BigCell* cell) { parentCell = cell; }
BigCell* SmallCell::ParentCell() const { return parentCell.get(); }

void SmallCell::UploadNeighborsInBoard(const std::vector<CellBase*>& cells) {
    neighboursInBoard.assign(cells.begin(), cells.end());
}

// Destroyed neighbours are skipped, and an empty list gives false.
bool SmallCell::IsCheckNull() const {
    for (const auto& n : neighboursInBoard)
        if (n && !n->IsObstacle()) return true;
    return false;
}

void SmallCell::SelectCell(bool isSelect) {
    const bool select = !IsObstacle() && isSelect;
    if (auto* o = objSelect.get()) o->SetActive(select);
    if (auto* o = objDisSelect.get()) o->SetActive(!select);
}

void SmallCell::TriggerSinkEffect() {
    if (_isSinking || IsObstacle()) return;
    _isSinking = true;
    // The tween can finish after the cell is destroyed, so the callback holds a Ref and checks it
    // rather than capturing this.
    platform::Ref<SmallCell> self(this);
    platform::Tweens::PunchLocalPosition(transform(), {0, -0.13f, 0}, 0.3f, 2, 1).OnComplete([self] {
        if (SmallCell* cell = self.get()) cell->_isSinking = false;
    });
}

void SmallCell::SetLooks(platform::GameObject* select, platform::GameObject* disSelect) {
    objSelect = select;
    objDisSelect = disSelect;
}

}  // namespace Game::Scripts::Grid
