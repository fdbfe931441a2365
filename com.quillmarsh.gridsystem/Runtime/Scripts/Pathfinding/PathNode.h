#pragma once
#include "platform/math/Int2.h"

namespace QM::GridSystem::Pathfinding {

/// One search node: a cell, the node it was reached from, and its costs (F = G + H).
class PathNode {
public:
    PathNode(platform::Int2 position, const PathNode* parent, int g, int h)
        : Position(position), Parent(parent), G(g), H(h), F(g + h) {}

    platform::Int2 Position;
    const PathNode* Parent;  // none for the start; nodes never own each other
    int G;                   // cost from the start along the parent chain
    int H;                   // estimate from here to the goal
    int F;
};

}  // namespace QM::GridSystem::Pathfinding
