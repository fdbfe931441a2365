#pragma once
#include <cstdint>
#include <vector>

#include "_Game/Scripts/ColorType.h"
#include "_Game/Scripts/MoveDirection.h"
#include "platform/math/Int2.h"

namespace Game::Scripts::Data {

/// One board as a level file gives it: its big cells, the rail cells along its border, the
/// passengers and wooden boxes on its small cells, and its checkpoints.
struct BoardDef {
    enum class Kind : int32_t { Plain, Exit, Ice, Portal };

    /// A big cell of the board.
    struct Cell {
        platform::Int2 cell;
        Kind kind = Kind::Plain;
        MoveDirection facing = MoveDirection::Left;  ///< exits and portals
        int32_t count = 0;                           ///< ice: passengers to seat before it opens
        std::vector<ColorType> colors;               ///< portals: the queue of groups

        bool operator==(const Cell&) const = default;
    };
    /// A passenger on a small cell, by fine-grid position.
    struct Passenger {
        platform::Int2 fine;
        ColorType color = ColorType::None;
        bool hidden = false;

        bool operator==(const Passenger&) const = default;
    };

    /// N: each big cell holds N x N small cells.
    int32_t smallCells = 3;
    /// The big cells in map order (top row first, left to right).
    std::vector<Cell> cells;
    /// The rail cells that share a side with one of the board's cells, in map order.
    std::vector<platform::Int2> borderRails;
    /// In drawing order (top row first).
    std::vector<Passenger> passengers;
    /// Fine-grid positions of the wooden boxes.
    std::vector<platform::Int2> boxes;
    /// Level-grid cells of the checkpoint markers, in authored order.
    std::vector<platform::Int2> checkpoints;

    /// The fine-grid position of small cell `local` of big cell `cell`: the fine grid runs on
    /// across big cells with the level grid's axes.
    platform::Int2 Fine(platform::Int2 cell, platform::Int2 local) const {
        return {cell.x * smallCells + local.x, cell.y * smallCells + local.y};
    }

    bool operator==(const BoardDef&) const = default;
};

}  // namespace Game::Scripts::Data
