#pragma once
#include <optional>

#include "com.quillmarsh.gridsystem/samples/Grid.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace QM::GridSystem::Samples {

/// A primary click on the grid's ground places a copy of objectToPlace in the cell under it; a
/// secondary click on a placed object removes it from the grid and destroys it.
class MouseObjectPlacer : public platform::Component {
public:
    platform::Prefab objectToPlace;
    /// Layer masks of the grid's ground and of the placed objects.
    int gridLayer = 0;
    int objectLayer = 0;
    platform::Ref<Grid> grid;

protected:
    void Update() override;

private:
    /// Where a ray from the main camera through the mouse meets something on layerMask.
    static std::optional<platform::Vec3> MouseWorldPosition(int layerMask);
    void Place();
    void Delete();
};

}  // namespace QM::GridSystem::Samples
