#pragma once
#include <unordered_map>
#include <vector>

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Ruletile/RuleTileManager.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Int2.h"
#include "platform/math/Vec3.h"

namespace Game::Scripts::Grid {
class CellBase;
}

namespace Game::Scripts {

/// A level grid: the rule-tile layer of the level's cells plus a second list of placed tiles for
/// the rails. Grid x runs along world X, grid y along world Z.
class GridBase : public QM::GridSystem::Ruletile::RuleTileManager {
public:
    /// The cell under a world point, read in the container's frame: its x and y (not z) over the
    /// cell size, rounded halves to even. No bounds check.
    platform::Int2 GetCellFromWorld(platform::Vec3 worldPos) const;
    /// The world centre of the cell GetCellFromWorld gives.
    platform::Vec3 GetWorldPositionCell(platform::Vec3 worldPos) const;
    /// The world centre of a cell.
    platform::Vec3 GetWorldCenterOfCell(platform::Int2 cell) const;
    /// The cell component of the first placed tile at pos that has one, or null.
    Grid::CellBase* GetCell(platform::Int2 pos) const;

    /// True when some rail entry has that position.
    bool HasRail(platform::Int2 cell) const;
    /// Removes the last rail entry at that position; the rail's object stays.
    void RemoveRail(platform::Int2 cell);
    /// The rails, one entry per piece; positions may repeat. Changed through AuthorRail and RemoveRail.
    const std::vector<PlacedTile>& PlacedRailList() const { return placedRailList; }

    bool IsRail() const { return _isRail; }
    void SetRail(bool isRail) { _isRail = isRail; }
    /// Editing hook of the level tools; empty here.
    virtual void SetEditing(bool /*editing*/) {}

    platform::Transform* ParentObstacles() const { return parentObstacles.get(); }
    platform::Transform* ParentRail() const { return parentRail.get(); }

    // ---- Authoring: what an editor stores in a level template. Call while the level is built. ----

    /// The grid settings, plus the level's frame of objects: a tile container whose origin is the
    /// centre of cell (0, 0) and whose local y runs along world Z (so GetCellFromWorld and
    /// GetWorldCenterOfCell agree), and parents for rails and obstacles.
    void AuthorGrid(const Settings& settings);
    /// Appends a rail piece at the cell: a drawn object under the rail parent and its list entry.
    /// Its track piece (the "track" art) follows the rails around it, as do theirs.
    void AuthorRail(platform::Int2 cell);
    /// The cell's rail neighbours as the track art reads them: 1 up (+y), 2 right, 4 down, 8 left.
    int TrackMask(platform::Int2 cell) const;

protected:
    platform::Ref<platform::Transform> parentObstacles;
    platform::Ref<platform::Transform> parentRail;
    std::vector<PlacedTile> placedRailList;
    bool _isRail = false;

private:
    void ShapeTrack(platform::Int2 cell);

    // Entries per cell: every car step and free-cell test asks HasRail, so it must not scan the list.
    std::unordered_map<platform::Int2, int> _railCount;
};

}  // namespace Game::Scripts
