#pragma once

namespace Game::Scripts::RuleController {
class GridGlobal;
}

namespace Game::Scripts::Data {

struct LevelDef;

/// Builds a level's boards the way the level editor would have: a big cell for every rail and
/// board cell of the map (placed tiles of the level grid), N x N small cells in each board cell,
/// passengers and wooden boxes on them, checkpoints, and the board controller; then runs the
/// authoring operations (SetNeighbor, SetNote, SetParentCell, SetDirection, SetActivateVisual) and
/// the boards' derivation (LoadBoards).
///
/// Object tree (names as built):
///   <level> [GridGlobal, BoardController]
///     Tiles: Cell (x, y) [BigCell | BigCellExit | BigCellIce | BigCellPortal]
///              Floor, Border (the border decoration), Gate / Ice (with Count) / Portal (with Count),
///              Small (x, y) [SmallCell]: Passenger [CharacterNormal | CharacterMystic] or Box [WoodenBox]
///     Boards: Board <i> [Board]: CheckPoint [CheckPoint] (with Visual)
class LevelBoards {
public:
    /// Call while the level is built, after the grid and the rails and before the trains.
    static void Build(RuleController::GridGlobal& level, const LevelDef& def);
};

}  // namespace Game::Scripts::Data
