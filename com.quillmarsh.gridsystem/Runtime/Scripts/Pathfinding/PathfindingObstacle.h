#pragma once
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfindingCullingMask.h"
#include "platform/core/Component.h"

namespace QM::GridSystem::Pathfinding {

/// Blocks a grid object's cell when navigation data is baked, except for searchers carrying its mask.
class PathfindingObstacle : public platform::Component {
public:
    const CullingMaskAsset& CullingMask() const { return cullingMask; }
    void SetCullingMask(CullingMaskAsset mask) { cullingMask = std::move(mask); }

private:
    CullingMaskAsset cullingMask;
};

}  // namespace QM::GridSystem::Pathfinding
