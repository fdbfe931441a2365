#pragma once
#include <cmath>

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Core/RectGridSystem.h"

namespace QM::GridSystem {

/// A rectangular grid in the world's horizontal XZ plane: grid x along world X, grid y along world Z,
/// centred on the transform's position (its rotation and scale play no part).
template <class T>
class GridSystem3D : public RectGridSystem<T> {
public:
    using GridSystem<T>::GetWorldPosition;
    using GridSystem<T>::GetGridPosition;

    /// The cell's corner with the smallest X and Z, or its centre when snapToGrid is set.
    platform::Vec3 GetWorldPosition(int x, int y, bool snapToGrid) const override {
        platform::Int2 size = this->GridSize();
        float cs = this->CellSize();
        platform::Vec3 p = this->GridOrigin();
        platform::Vec3 world{(static_cast<float>(x) - static_cast<float>(size.x) * 0.5f) * cs + p.x, p.y,
                             (static_cast<float>(y) - static_cast<float>(size.y) * 0.5f) * cs + p.z};
        if (snapToGrid) {
            world.x += cs * 0.5f;
            world.z += cs * 0.5f;
        }
        return world;
    }
    /// A boundary belongs to the cell on its positive side; outside positions clamp to the edge.
    void GetGridPosition(platform::Vec3 worldPosition, int& x, int& y) const override {
        platform::Int2 size = this->GridSize();
        float cs = this->CellSize();
        platform::Vec3 p = this->GridOrigin();
        float fx = std::floor((worldPosition.x - p.x) / cs + static_cast<float>(size.x) * 0.5f);
        float fy = std::floor((worldPosition.z - p.z) / cs + static_cast<float>(size.y) * 0.5f);
        x = this->ClampToCells(fx, size.x);
        y = this->ClampToCells(fy, size.y);
    }
    /// The grid's outline and a small sphere on every cell that holds something.
    void OnDrawGizmos(GridGizmos& gizmos) override {
        if (!this->drawGizmos) return;
        platform::Int2 size = this->GridSize();
        float cs = this->CellSize();
        gizmos.DrawWireCube(this->GridOrigin(),
                            {static_cast<float>(size.x) * cs, 0, static_cast<float>(size.y) * cs});
        this->DrawFilledCells(gizmos);
    }
};

}  // namespace QM::GridSystem
