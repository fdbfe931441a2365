#pragma once

namespace platform {
class Camera;
}

class PathfinderAgent3D;

namespace QM::GridSystem::Pathfinding::Samples {

/// The pathfinding samples' input: a left click on a collider sends the agent there. Without an
/// agent the click is reported, so a scene set up without one says why nothing moves.
void SendClickedPointToAgent(platform::Camera* camera, ::PathfinderAgent3D* agent);

}  // namespace QM::GridSystem::Pathfinding::Samples
