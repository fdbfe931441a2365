#pragma once
#include <memory>

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Core/GridSystem.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/AStarPathfinding.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/Path.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfindingCullingMask.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Vec3.h"

namespace QM::GridSystem::Pathfinding {

/// Asks the search for a path from its own cell to a point and walks it cell centre by cell centre
/// at moveSpeed. A walk is a routine on the agent, so it ends with the agent.
template <class T>
class PathfinderAgent : public platform::Component {
public:
    void Initialize(GridSystem<T>* grid, std::shared_ptr<AStarPathfinding> pathfinding) {
        _grid = grid;
        _pathfinding = std::move(pathfinding);
    }

    const CullingMaskAsset& CullingMask() const { return _cullingMask; }
    void SetCullingMask(CullingMaskAsset mask) { _cullingMask = std::move(mask); }
    float moveSpeed() const { return _moveSpeed; }
    void setMoveSpeed(float speed) { _moveSpeed = speed; }
    /// The last path asked for, and the index of the way point being walked to.
    const Path& path() const { return _path; }
    int pathIndex() const { return _pathIndex; }

    /// Searches from the agent's cell to the target's (clamped into the grid) and walks the path
    /// found. On a miss the running walk, if any, stops at the cell it is heading for.
    bool SetDestination(platform::Vec3 target) {
        _path = GetPath(target, _cullingMask.get());
        FollowPath(_path);
        return _path.hasPath;
    }
    Path GetPath(platform::Vec3 target, const PathfindingCullingMask* cullingMask) const {
        return GetPath(transform().position(), target, cullingMask);
    }
    /// Between the cells of two world points; no path without a grid or a search.
    Path GetPath(platform::Vec3 startPoint, platform::Vec3 endPoint,
                 const PathfindingCullingMask* cullingMask) const {
        GridSystem<T>* grid = _grid.get();
        if (!grid || !_pathfinding) return Path{};
        return _pathfinding->FindPath(grid->GetGridPosition(startPoint), grid->GetGridPosition(endPoint),
                                      cullingMask);
    }
    /// Walks path from its first way point, replacing any walk under way; a path without way points
    /// changes nothing.
    void FollowPath(const Path& path) {
        if (!path.hasPath) return;
        if (&path != &_path) _path = path;
        _pathIndex = 0;
        StopAllCoroutines();
        StartCoroutine(Walk());
    }

private:
    platform::Routine Walk() {
        while (_path.hasPath && _pathIndex < static_cast<int>(_path.wayPoints.size())) {
            GridSystem<T>* grid = _grid.get();
            if (!grid) co_return;
            platform::Int2 cell = _path.wayPoints[static_cast<size_t>(_pathIndex)];
            platform::Vec3 target = grid->GetWorldPosition(cell.x, cell.y, true);
            while (platform::Vec3::Distance(transform().position(), target) > 0.1f) {
                transform().setPosition(platform::Vec3::MoveTowards(
                    transform().position(), target, _moveSpeed * platform::Time::deltaTime()));
                co_await platform::NextFrame{};
            }
            ++_pathIndex;
        }
    }

    platform::Ref<GridSystem<T>> _grid;
    std::shared_ptr<AStarPathfinding> _pathfinding;
    Path _path;
    CullingMaskAsset _cullingMask;
    int _pathIndex = 0;
    float _moveSpeed = 5;
};

}  // namespace QM::GridSystem::Pathfinding
