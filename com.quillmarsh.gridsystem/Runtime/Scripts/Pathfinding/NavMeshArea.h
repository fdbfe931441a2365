/*
 * Names the two states a baked cell can have and turns them into text.
 */
#pragma once

namespace QM::GridSystem::Pathfinding {

enum class NavMeshArea { WALKABLE = 0, NOT_WALKABLE = 1 };

/// "WALKABLE" or "NOT_WALKABLE".
inline const char* ToString(NavMeshArea area) {
    return area == NavMeshArea::WALKABLE ? "WALKABLE" : "NOT_WALKABLE";
}

}  // namespace QM::GridSystem::Pathfinding
