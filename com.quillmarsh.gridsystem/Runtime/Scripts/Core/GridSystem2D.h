#pragma once
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Core/PlaneRectGridSystem.h"

namespace QM::GridSystem {

/// A rectangular grid in the world's vertical XY plane: grid x along world X, grid y along world Y.
template <class T>
class GridSystem2D : public PlaneRectGridSystem<T, &platform::Vec3::y> {};

}  // namespace QM::GridSystem
