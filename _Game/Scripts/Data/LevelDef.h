#pragma once
#include <string>
#include <vector>

#include "_Game/Scripts/Data/BoardDef.h"
#include "_Game/Scripts/TrainDef.h"
#include "platform/math/Int2.h"

namespace Game::Scripts::Data {

/// One level as its file gives it, before anything is built: what an editor would have baked into
/// the level template (grid settings, rails, boards, the train registry).
struct LevelDef {
    /// The asset name ("levels/level-1"); the level object is named after it.
    std::string name;
    /// Play time in minutes.
    float ConfigTime = 0;
    /// Limit of body cars for all the level's trains together.
    float ConfigBody = 48;
    float cellSize = 1;
    /// Cells along grid x and grid y: the map's width and height.
    platform::Int2 gridSize;
    /// The cells with a rail, in map order (top row first, left to right).
    std::vector<platform::Int2> rails;
    /// The trains in registry order.
    std::vector<TrainDef> trains;
    /// The boards in map order (each board's first cell, top row first).
    std::vector<BoardDef> boards;

    /// A portal train on a rail cell: the side it releases its trains to, and their colours.
    struct PortalTrain {
        platform::Int2 cell;
        MoveDirection facing = MoveDirection::Left;
        std::vector<ColorType> colors;

        bool operator==(const PortalTrain&) const = default;
    };
    /// In authored order.
    std::vector<PortalTrain> portalTrains;

    bool operator==(const LevelDef&) const = default;
};

}  // namespace Game::Scripts::Data
