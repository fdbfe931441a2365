/*
 * Keeps two records of one layer in step: a list that persists and an index by position that the
 * rule reads. Enabling rebuilds the index from the list, after which painting and deleting change
 * both. Deletion passes the surviving neighbours back through CreateOrUpdateTile, so their look
 * follows the gap. Instantiate and DestroyImmediate can run hooks that remove this component, so a
 * Ref to it is tested before its members are used again.
 */
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Ruletile/RuleTileManager.h"

#include "platform/io/Log.h"

namespace QM::GridSystem::Ruletile {

using platform::GameObject;
using platform::Int2;
using platform::Ref;

platform::Transform& RuleTileManager::Container() const {
    if (platform::Transform* container = _container.get()) return *container;
    return transform();
}

void RuleTileManager::OnEnable() { RebuildDictionary(); }

void RuleTileManager::RebuildDictionary() {
    _placedTiles.clear();
    // Going backwards keeps the indices still to be visited valid after an erase, and lets the
    // earliest entry win by being written last: with live entries A then B at (2, 3), B is stored
    // first and A overwrites it.
    for (size_t i = _placedTileList.size(); i-- > 0;) {
        PlacedTile& entry = _placedTileList[i];
        if (!entry.tile) {
            _placedTileList.erase(_placedTileList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        _placedTiles[entry.position] = entry.tile;
    }
}

void RuleTileManager::RemoveFromPlacedTileList(Int2 position) {
    for (size_t i = _placedTileList.size(); i-- > 0;) {
        if (_placedTileList[i].position == position) {
            _placedTileList.erase(_placedTileList.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void RuleTileManager::CreateOrUpdateTile(const SelectedCells& selectedCells, Int2 pos) {
    auto placed = _placedTiles.find(pos);
    // With an empty selection this passes only cells that already have an entry, which
    // DeleteSelectedTiles relies on.
    if (!selectedCells.contains(pos) && placed == _placedTiles.end()) return;
    if (!_ruleTile) {
        // Without a rule the cell cannot be re-tiled; leave it as it is rather than lose its tile.
        platform::Log::Error("RuleTileManager " + gameObject().name() + ": no rule tile to paint cell " +
                             pos.ToString());
        return;
    }
    // A live old tile leaves both records before the rule is asked, so the rule finds pos only if
    // it is selected. If the rule then offers no prefab, the cell stays empty.
    if (placed != _placedTiles.end() && placed->second) {
        GameObject::Destroy(placed->second.get());
        _placedTiles.erase(placed);
        RemoveFromPlacedTileList(pos);
    }
    RuleTilePrefabResult result = _ruleTile->GetPrefabForPosition(pos.x, pos.y, _placedTiles, selectedCells);
    if (!result.HasPrefab()) return;

    Ref<platform::Component> self(this);
    GameObject* copy = result.prefab.Instantiate(&Container());
    // The copy's creation hooks run inside Instantiate and may take it, or this layer, away.
    if (!self || !copy) return;
    Ref<GameObject> tile(copy);
    copy->transform().setPosition(GetWorldPosition(pos.x, pos.y, true));
    copy->transform().setRotation(result.rotation);
    _placedTiles[pos] = tile;
    _placedTileList.push_back(PlacedTile{pos, tile});
}

void RuleTileManager::DeleteSelectedTiles(const std::vector<Int2>& toDelete) {
    std::vector<Int2> around = GetNeighbors(toDelete);
    for (Int2 position : toDelete) {
        auto placed = _placedTiles.find(position);
        if (placed != _placedTiles.end()) {
            if (placed->second) GameObject::Destroy(placed->second.get());
            _placedTiles.erase(placed);
        }
        RemoveFromPlacedTileList(position);
    }
    Ref<platform::Component> self(this);
    const SelectedCells none;
    // Runs after the whole deletion loop, so each neighbour is judged against the finished gap.
    // Deleted cells can appear in this list too; they have no entry left and are skipped.
    for (Int2 cell : around) {
        if (!IsValidGridPosition(cell)) continue;
        CreateOrUpdateTile(none, cell);
        if (!self) return;
    }
}

void RuleTileManager::DeleteAllChildren() {
    std::vector<GridObject> tiles;
    tiles.reserve(_placedTiles.size());
    for (auto& [pos, tile] : _placedTiles) tiles.push_back(tile);
    Ref<platform::Component> self(this);
    // Collected first: a tile's destroy hooks may reach back into this layer or destroy other tiles.
    for (GridObject& tile : tiles) {
        if (tile) GameObject::DestroyImmediate(tile.get());
        if (!self) return;
    }
    _placedTileList.clear();
    _placedTiles.clear();
}

std::vector<Int2> RuleTileManager::GetNeighbors(const std::vector<Int2>& positions) const {
    std::vector<Int2> ordered;
    std::unordered_set<Int2> seen;
    for (Int2 p : positions) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0) continue;
                Int2 cell{p.x + dx, p.y + dy};
                // The set drops repeats while the vector keeps the order. For (3, 3) and (4, 3)
                // the result is 12 cells, including both inputs, since each is the other's
                // neighbour.
                if (seen.insert(cell).second) ordered.push_back(cell);
            }
        }
    }
    return ordered;
}

bool RuleTileManager::IsValidGridPosition(Int2 pos) const {
    return pos.x >= 0 && pos.x < gridSize.x && pos.y >= 0 && pos.y < gridSize.y;
}

}  // namespace QM::GridSystem::Ruletile
