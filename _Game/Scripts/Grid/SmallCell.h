#pragma once
#include <vector>

#include "_Game/Scripts/Grid/CellBase.h"
#include "platform/core/GameObject.h"

namespace Game::Scripts::Grid {

class BigCell;

/// A cell of a board's fine grid, where a passenger can stand. It is an obstacle while it holds a
/// passenger or a wooden box. Its currentNode is its local index inside its big cell.
class SmallCell : public CellBase {
public:
    bool IsObstacle() const override { return IsCharacter || IsWoodenBox; }
    /// The base links, then whether a passenger or a wooden box stands on the cell (its object or
    /// an active object below it).
    void SetNeighbor(CellBase* up, CellBase* down, CellBase* right, CellBase* left) override;

    void SetParentCell(BigCell* cell);
    BigCell* ParentCell() const;
    /// The small cells a passenger may step to, in the given order (filled by the board).
    void UploadNeighborsInBoard(const std::vector<CellBase*>& cells);
    const std::vector<platform::Ref<CellBase>>& NeighboursInBoard() const { return neighboursInBoard; }
    /// Some in-board neighbour is free.
    bool IsCheckNull() const;
    /// The selected look on a free cell when isSelect, else the not-selected look (always on an
    /// obstacle).
    void SelectCell(bool isSelect);
    /// The cell dips under a passenger's step; nothing while it dips or holds something.
    void TriggerSinkEffect();
    bool IsSinking() const { return _isSinking; }

    void SetLooks(platform::GameObject* select, platform::GameObject* disSelect);

    /// A T on the cell's object or an object below it that is switched on (with every object in
    /// between). A level being built is not awake yet, so its switches are what count.
    template <class T>
    T* FindOnCell() const {
        return FindBelow<T>(gameObject());
    }

    /// A passenger stands on the cell.
    bool IsCharacter = false;
    /// A wooden box stands on the cell.
    bool IsWoodenBox = false;

private:
    template <class T>
    static T* FindBelow(const platform::GameObject& o) {
        if (T* t = o.GetComponent<T>()) return t;
        for (const auto& child : o.children())
            if (child->activeSelf())
                if (T* t = FindBelow<T>(*child)) return t;
        return nullptr;
    }

    platform::Ref<platform::GameObject> objSelect;
    platform::Ref<platform::GameObject> objDisSelect;
    platform::Ref<BigCell> parentCell;
    std::vector<platform::Ref<CellBase>> neighboursInBoard;
    bool _isSinking = false;
};

}  // namespace Game::Scripts::Grid
