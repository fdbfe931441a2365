#pragma once
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Core/GridSystem3D.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace QM::GridSystem::Samples {

/// The object-placement demo's grid: a plain grid of scene objects.
class Grid : public GridSystem3D<platform::Ref<platform::GameObject>> {};

}  // namespace QM::GridSystem::Samples
