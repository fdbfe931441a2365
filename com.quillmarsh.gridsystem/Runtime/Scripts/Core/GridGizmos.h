#pragma once
#include "platform/math/Vec3.h"

namespace QM::GridSystem {

/// Where a grid's editor drawing goes: an editor view or a debug overlay implements it.
class GridGizmos {
public:
    virtual ~GridGizmos() = default;
    virtual void DrawWireCube(platform::Vec3 center, platform::Vec3 size) = 0;
    virtual void DrawSphere(platform::Vec3 center, float radius) = 0;
    virtual void DrawLine(platform::Vec3 from, platform::Vec3 to) = 0;
};

}  // namespace QM::GridSystem
