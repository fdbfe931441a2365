#pragma once
#include <vector>

#include "platform/math/Int2.h"

namespace QM::GridSystem::Pathfinding {

/// A search result: the cells from start to goal, both included, and their length in cell units
/// (1 per side step, √2 per diagonal step). Without a path: no way points and distance 0.
class Path {
public:
    bool hasPath = false;
    float pathDistance = 0;
    std::vector<platform::Int2> wayPoints;
};

}  // namespace QM::GridSystem::Pathfinding
