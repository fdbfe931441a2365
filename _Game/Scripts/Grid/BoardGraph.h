#pragma once
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "_Game/Scripts/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/math/Int2.h"

namespace Game::Scripts::Grid {

class SmallCell;

/// A board's small cells as a dense graph, so the board's queries need no per-call sets: each cell
/// an index, its four fine-grid neighbours in the path finder's order ((x+1, y), (x-1, y), (x, y+1),
/// (x, y-1)), and which cells can never be walked (inside an exit or a portal).
class BoardGraph {
public:
    static constexpr int kNone = -1;

    /// Indexes the cells in the dictionary's order; reading the cells' parents.
    void Build(const OrderedMap<platform::Int2, platform::Ref<SmallCell>>& cells);
    bool built() const { return built_; }
    void Invalidate() { built_ = false; }

    int size() const { return static_cast<int>(pos_.size()); }
    /// The index of a fine-grid position, or kNone.
    int IndexOf(platform::Int2 p) const;
    /// The index of the first entry holding the cell, or kNone.
    int IndexOfCell(const SmallCell* cell) const;
    platform::Int2 PositionAt(int i) const { return pos_[static_cast<size_t>(i)]; }
    /// The live cell at an index, or null.
    SmallCell* CellAt(int i) const;
    const platform::Ref<SmallCell>& RefAt(int i) const { return cells_[static_cast<size_t>(i)]; }
    /// A live, free cell that is neither in an exit nor in a portal.
    bool Walkable(int i) const;

    /// The neighbours of a cell in the fixed order, kNone where the board has no cell.
    const std::array<int, 4>& Next(int i) const { return next_[static_cast<size_t>(i)]; }

private:
    bool built_ = false;
    std::vector<platform::Int2> pos_;
    std::vector<platform::Ref<SmallCell>> cells_;
    std::vector<uint8_t> neverWalk_;
    std::vector<std::array<int, 4>> next_;
    std::unordered_map<platform::Int2, int> index_;
    std::unordered_map<uint64_t, int> cellIndex_;  // by instance id: ids are never reused
};

}  // namespace Game::Scripts::Grid
