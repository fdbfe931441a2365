#pragma once
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/NavMeshArea.h"
#include "platform/core/Component.h"

namespace QM::GridSystem::Pathfinding {

/// Marks a grid object's cell walkable or not when navigation data is baked.
class PathfindingModifier : public platform::Component {
public:
    QM::GridSystem::Pathfinding::NavMeshArea NavMeshArea() const { return navMeshArea; }
    void SetNavMeshArea(QM::GridSystem::Pathfinding::NavMeshArea area) { navMeshArea = area; }

private:
    QM::GridSystem::Pathfinding::NavMeshArea navMeshArea = QM::GridSystem::Pathfinding::NavMeshArea::WALKABLE;
};

}  // namespace QM::GridSystem::Pathfinding
