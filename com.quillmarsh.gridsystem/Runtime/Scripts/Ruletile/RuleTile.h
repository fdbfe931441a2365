#pragma once
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Ruletile/BaseRuleTile.h"

namespace QM::GridSystem::Ruletile {

/// A 47-case autotile: the occupied sides of a cell, and the diagonals between two occupied sides,
/// pick one of 15 templates and a quarter turn, so one template set draws continuous areas with
/// edges, corners and inner corners. Any template may be left unset (the cell then stays empty).
///
/// Unturned shapes, for authoring the templates (up is grid +y, world +Z):
/// - singlePrefab: no neighbour; singleEdgePrefab: one neighbour, below.
/// - edgeWith2SidePrefab: neighbours left and right.
/// - cornerPrefab: below and right with the down-right diagonal; cornerPrefabWithCorner: without it.
/// - open below, neighbours up, left and right: edgePrefab with both upper diagonals,
///   edgePrefabWith1DiagonalR with only up-left, edgePrefabWith1DiagonalL with only up-right,
///   edgePrefabWith2Diagonal with neither.
/// - all four sides: crossPrefab with no diagonal, invertedTopThreePrefab with only down-right,
///   invertedTopPrefab with down-left and down-right, slashPrefab with up-right and down-left,
///   invertedCornerPrefab with every diagonal but up-left, centerPrefab with all four.
class RuleTile : public BaseRuleTile {
public:
    platform::Prefab singlePrefab;
    platform::Prefab centerPrefab;
    platform::Prefab edgePrefab;
    platform::Prefab edgeWith2SidePrefab;
    platform::Prefab edgePrefabWith1DiagonalL;
    platform::Prefab edgePrefabWith1DiagonalR;
    platform::Prefab edgePrefabWith2Diagonal;
    platform::Prefab cornerPrefab;
    platform::Prefab cornerPrefabWithCorner;
    platform::Prefab invertedCornerPrefab;
    platform::Prefab invertedTopPrefab;
    platform::Prefab invertedTopThreePrefab;
    platform::Prefab crossPrefab;
    platform::Prefab slashPrefab;
    platform::Prefab singleEdgePrefab;

    /// A positive angle turns grid up towards grid right (clockwise seen from above).
    RuleTilePrefabResult GetPrefabForPosition(int x, int y, const PlacedTiles& placedTiles,
                                              const SelectedCells& selectedCells) const override;
};

}  // namespace QM::GridSystem::Ruletile
