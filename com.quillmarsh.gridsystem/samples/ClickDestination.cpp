/*
 * Turns a left press into a raycast from the camera and hands the hit point to the agent; it acts
 * only in the frame of the press, so callers poll it every frame.
 */
#include "com.quillmarsh.gridsystem/samples/ClickDestination.h"

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfinderAgent3D.h"
#include "platform/input/Input.h"
#include "platform/io/Log.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace QM::GridSystem::Pathfinding::Samples {

void SendClickedPointToAgent(platform::Camera* camera, ::PathfinderAgent3D* agent) {
    const platform::Mouse* mouse = platform::Input::mouse();
    if (!mouse || !camera || !mouse->leftButton().pressedThisFrame) return;
    platform::Vec2 p = mouse->position();
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(camera->ScreenPointToRay({p.x, p.y, 0}), hit)) return;
    // Tested after the raycast, so the warning appears only for clicks that hit something.
    if (agent)
        agent->SetDestination(hit.point);
    else
        platform::Log::Warning("PathfinderAgent3D is not assigned.");
}

}  // namespace QM::GridSystem::Pathfinding::Samples
