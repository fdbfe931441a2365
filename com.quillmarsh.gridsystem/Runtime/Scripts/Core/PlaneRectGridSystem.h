#pragma once
#include <cmath>

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Core/RectGridSystem.h"

namespace QM::GridSystem {

/// A rectangular grid lying in the world plane spanned by X and one more axis (Depth: Y or Z), grid x
/// along world X and grid y along Depth, centred on the transform's position (its rotation and scale
/// play no part). GridSystem2D and GridSystem3D are its two planes.
template <class T, float platform::Vec3::*Depth>
class PlaneRectGridSystem : public RectGridSystem<T> {
public:
    using GridSystem<T>::GetWorldPosition;
    using GridSystem<T>::GetGridPosition;

    /// The cell's corner with the smallest coordinates, or its centre when snapToGrid is set.
    platform::Vec3 GetWorldPosition(int x, int y, bool snapToGrid) const override {
        platform::Int2 size = this->GridSize();
        float cs = this->CellSize();
        platform::Vec3 world = this->GridOrigin();
        world.x = (static_cast<float>(x) - static_cast<float>(size.x) * 0.5f) * cs + world.x;
        world.*Depth = (static_cast<float>(y) - static_cast<float>(size.y) * 0.5f) * cs + world.*Depth;
        if (snapToGrid) {
            world.x += cs * 0.5f;
            world.*Depth += cs * 0.5f;
        }
        return world;
    }
    /// A boundary belongs to the cell on its positive side; outside positions clamp to the edge.
    void GetGridPosition(platform::Vec3 worldPosition, int& x, int& y) const override {
        platform::Int2 size = this->GridSize();
        float cs = this->CellSize();
        platform::Vec3 p = this->GridOrigin();
        float fx = std::floor((worldPosition.x - p.x) / cs + static_cast<float>(size.x) * 0.5f);
        float fy = std::floor((worldPosition.*Depth - p.*Depth) / cs + static_cast<float>(size.y) * 0.5f);
        x = this->ClampToCells(fx, size.x);
        y = this->ClampToCells(fy, size.y);
    }
    /// The grid's outline and a small sphere on every cell that holds something.
    void OnDrawGizmos(GridGizmos& gizmos) override {
        if (!this->drawGizmos) return;
        platform::Int2 size = this->GridSize();
        float cs = this->CellSize();
        platform::Vec3 extent{static_cast<float>(size.x) * cs, 0, 0};
        extent.*Depth = static_cast<float>(size.y) * cs;
        gizmos.DrawWireCube(this->GridOrigin(), extent);
        this->DrawFilledCells(gizmos);
    }
};

}  // namespace QM::GridSystem
