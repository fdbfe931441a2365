#pragma once
#include <vector>

#include "platform/math/Int2.h"

namespace Game::Scripts::Grid {

/// The fine-grid cells that belong to one rail cell an exit faces: posEnds, where a passenger's
/// walk through the board ends (just behind the exit), and posExit, the cells touching the rail
/// cell, from which a passenger steps into the train.
struct PosEnd {
    std::vector<platform::Int2> posEnds;
    std::vector<platform::Int2> posExit;

    bool operator==(const PosEnd&) const = default;
};

}  // namespace Game::Scripts::Grid
