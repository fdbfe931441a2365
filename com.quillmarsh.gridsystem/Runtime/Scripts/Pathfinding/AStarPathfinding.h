#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/NavmeshData.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/Path.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathNode.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfindingCullingMask.h"
#include "platform/math/Int2.h"

namespace QM::GridSystem::Pathfinding {

/// Shortest paths over grid cells. The search is grid-agnostic: subclasses give the neighbours of a
/// cell, the cost of a step, a distance estimate and the walkability of a cell for a culling mask.
///
/// A cell is closed when it is taken from the open set, not when first reached; an open cell is
/// re-parented whenever a strictly cheaper route reaches it (an equal one keeps the first parent).
/// With an estimate that never overestimates the cost the path found is a cheapest one; among
/// paths of equal cost any one may be returned.
class AStarPathfinding {
public:
    explicit AStarPathfinding(std::shared_ptr<NavmeshData> navmeshData = nullptr)
        : _navmeshData(std::move(navmeshData)) {}
    virtual ~AStarPathfinding() = default;

    const std::shared_ptr<NavmeshData>& navmeshData() const { return _navmeshData; }
    void setNavmeshData(std::shared_ptr<NavmeshData> data) { _navmeshData = std::move(data); }

    /// Size of the searchable grid in cells.
    virtual platform::Int2 GridSize() const = 0;
    /// The cells next to pos, in a fixed order.
    virtual std::vector<platform::Int2> GetNeighbors(platform::Int2 pos) const = 0;
    /// One step of the search: a cell next to the one being closed, and the cost of going there.
    struct Step {
        platform::Int2 cell;
        int cost;
    };
    /// The neighbours that the mask may walk, in GetNeighbors' order, with their GetMoveCost,
    /// appended to out: what the search asks, once for each cell it closes. A subclass that can
    /// answer without the separate calls does so here.
    virtual void AppendSteps(platform::Int2 pos, const PathfindingCullingMask* mask, std::vector<Step>& out) const {
        for (platform::Int2 n : GetNeighbors(pos))
            if (IsWalkable(n, mask)) out.push_back({n, GetMoveCost(pos, n)});
    }
    /// Estimated cost between two cells.
    virtual int GetHeuristic(platform::Int2 from, platform::Int2 to) const = 0;
    /// Cost of one step between adjacent cells.
    virtual int GetMoveCost(platform::Int2 from, platform::Int2 to) const = 0;
    /// Whether a searcher with this mask (or none) may enter the cell.
    virtual bool IsWalkable(platform::Int2 pos, const PathfindingCullingMask* mask) const = 0;

    /// The search. Never fails: an unwalkable start or goal, or a goal out of reach, gives a path
    /// without way points. Searches may follow one another on one searcher without any effect on
    /// each other.
    virtual Path FindPath(platform::Int2 start, platform::Int2 end,
                          const PathfindingCullingMask* cullingMask);

    /// The cells of the parent chain from its start to endNode, and their straight-line length.
    Path RetracePath(const PathNode& endNode) const;

private:
    // Scratch of the search, kept between searches only to spare allocations. A slot belongs to the
    // running search when its mark is 2·stamp (reached) or 2·stamp + 1 (closed). Cells inside
    // GridSize have fixed slots; cells beyond it (a subclass may walk there) get slots after them.
    struct Slot {
        uint32_t mark = 0;
        int g = 0, h = 0, parent = -1;
        platform::Int2 cell;  // set once reached: spares turning the slot back into a cell
    };
    struct OpenEntry {
        uint64_t key;  // F, then H, as one unsigned number
        int g;
        int slot;
    };
    int SlotOf(platform::Int2 cell);
    int SlotOutside(platform::Int2 cell);

    std::shared_ptr<NavmeshData> _navmeshData;
    platform::Int2 _size;  // GridSize of the running search
    size_t _dense = 0;
    std::vector<Slot> _slots;
    std::unordered_map<platform::Int2, int> _outside;
    std::vector<OpenEntry> _open;
    std::vector<Step> _steps;
    uint32_t _stamp = 0;
};

}  // namespace QM::GridSystem::Pathfinding
