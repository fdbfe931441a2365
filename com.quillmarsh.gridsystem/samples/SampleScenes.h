#pragma once
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace QM::GridSystem::Samples {

/// The toolkit's sample scenes, authored in code: hexagons filled ring by ring, the rectangular and
/// hexagonal pathfinding demos side by side, and clicks that place and remove objects.
class SampleScenes {
public:
    SampleScenes() = delete;

    static constexpr const char* kRingFill = "RingFill";
    static constexpr const char* kPathfinding = "Pathfinding";
    static constexpr const char* kObjectPlacement = "ObjectPlacement";
    /// Layers of the placement demo's ground and of the objects placed on it.
    static constexpr int kGroundLayer = 8;
    static constexpr int kPlacedLayer = 9;

    /// Adds the three scenes behind whatever the build already holds.
    static void Register(platform::SceneManager& scenes);

    static void BuildRingFill(platform::Scene& scene);
    static void BuildPathfinding(platform::Scene& scene);
    static void BuildObjectPlacement(platform::Scene& scene);
};

}  // namespace QM::GridSystem::Samples
