#pragma once
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Core/GridSystem3D.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Ruletile/BaseRuleTile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Int2.h"

namespace QM::GridSystem::Ruletile {

/// A grid in the XZ plane carrying a layer of placed tiles: one scene object per painted cell, made
/// from the template that the rule tile picks for the cell's neighbourhood. The persisted record
/// is placedTileList (in placing order, positions may repeat); placedTiles indexes it, one object
/// per cell, and is rebuilt from the list whenever the component is enabled.
///
/// The layer owns the tiles it creates. It never stores them in the grid's cells and never raises
/// OnGridUpdated.
class RuleTileManager : public GridSystem3D<platform::Ref<platform::GameObject>> {
public:
    using GridObject = platform::Ref<platform::GameObject>;
    using PlacedTiles = BaseRuleTile::PlacedTiles;
    using SelectedCells = BaseRuleTile::SelectedCells;

    /// One placed cell as persisted with the level (also the level's rail record).
    struct PlacedTile {
        platform::Int2 position;
        GridObject tile;  // may later be destroyed or unset
    };

    RuleTileManager() = default;
    ~RuleTileManager() override = default;

    using GridSystem3D::GetNeighbors;

    /// The authored rule; painting needs one.
    const std::shared_ptr<const BaseRuleTile>& ruleTile() const { return _ruleTile; }
    void setRuleTile(std::shared_ptr<const BaseRuleTile> rule) { _ruleTile = std::move(rule); }

    /// The persisted placed tiles; a level loader fills it before the component is enabled.
    std::vector<PlacedTile>& placedTileList() { return _placedTileList; }
    const std::vector<PlacedTile>& placedTileList() const { return _placedTileList; }
    /// The live index, one object per cell.
    const PlacedTiles& placedTiles() const { return _placedTiles; }

    /// The parent of new tiles: the authored container while its object lives, else our own transform.
    platform::Transform& Container() const;
    void SetContainer(platform::Transform* container) { _container = container; }

    /// Rebuilds the index from the list, last entry first: entries whose object is gone leave the
    /// list for good; of live entries sharing a cell the earliest ends in the index.
    void RebuildDictionary();
    /// Places, replaces or removes the tile of pos (only when pos is selected or already placed).
    /// An old tile is destroyed at the end of the frame; the new one is a copy of the rule's
    /// template under Container, at the cell's centre, turned as the rule says.
    void CreateOrUpdateTile(const SelectedCells& selectedCells, platform::Int2 pos);
    /// Deletes the tiles of the given cells, then re-tiles every in-grid cell around them that still
    /// holds a tile, so the neighbours fit their new neighbourhood.
    virtual void DeleteSelectedTiles(const std::vector<platform::Int2>& toDelete);
    /// Destroys at once every live object of the index, then empties the list and the index.
    virtual void DeleteAllChildren();

protected:
    /// The enable step: the index always starts again from the persisted list.
    void OnEnable() override;
    /// Removes the last list entry at position, if any.
    void RemoveFromPlacedTileList(platform::Int2 position);

private:
    /// Every cell around the given ones, in first-seen order (positions in order, dx then dy).
    std::vector<platform::Int2> GetNeighbors(const std::vector<platform::Int2>& positions) const;
    bool IsValidGridPosition(platform::Int2 pos) const;

    std::shared_ptr<const BaseRuleTile> _ruleTile;
    std::vector<PlacedTile> _placedTileList;
    platform::Ref<platform::Transform> _container;
    PlacedTiles _placedTiles;
};

}  // namespace QM::GridSystem::Ruletile
