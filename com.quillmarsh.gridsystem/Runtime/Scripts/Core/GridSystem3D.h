#pragma once
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Core/PlaneRectGridSystem.h"

namespace QM::GridSystem {

/// A rectangular grid in the world's horizontal XZ plane: grid x along world X, grid y along world Z.
template <class T>
class GridSystem3D : public PlaneRectGridSystem<T, &platform::Vec3::z> {};

}  // namespace QM::GridSystem
