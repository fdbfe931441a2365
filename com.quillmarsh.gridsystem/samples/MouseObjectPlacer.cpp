/*
 * Polls the mouse each frame and turns a press into a change of one grid cell. Placing and
 * deleting share the same path, from ray to world point to cell, but each uses its own layer mask.
 */
#include "com.quillmarsh.gridsystem/samples/MouseObjectPlacer.h"

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace QM::GridSystem::Samples {

using platform::GameObject;
using platform::Int2;
using platform::Ref;

void MouseObjectPlacer::Update() {
    const platform::Mouse* mouse = platform::Input::mouse();
    if (!mouse) return;
    // If both buttons go down in the same frame, only the placement happens.
    if (mouse->leftButton().pressedThisFrame)
        Place();
    else if (mouse->rightButton().pressedThisFrame)
        Delete();
}

std::optional<platform::Vec3> MouseObjectPlacer::MouseWorldPosition(int layerMask) {
    platform::Camera* camera = platform::Camera::main();
    const platform::Mouse* mouse = platform::Input::mouse();
    if (!camera || !mouse) return std::nullopt;
    platform::Vec2 p = mouse->position();
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(camera->ScreenPointToRay({p.x, p.y, 0}), platform::Physics::kInfinity,
                                    layerMask, hit))
        return std::nullopt;
    return hit.point;
}

void MouseObjectPlacer::Place() {
    std::optional<platform::Vec3> point = MouseWorldPosition(gridLayer);
    Grid* target = grid.get();
    if (!point || !target) return;
    Int2 cell = target->GetGridPosition(*point);
    Ref<GameObject> held;
    // An occupied cell is left alone, and nothing is instantiated for it.
    if (target->TryGetGridObject(cell.x, cell.y, held)) return;
    // The raw target pointer does not show whether the grid still lives, so a Ref is taken before
    // Instantiate and tested after it.
    Ref<Grid> keep(target);
    GameObject* copy =
        objectToPlace.Instantiate(target->GetWorldPosition(cell.x, cell.y, true), platform::Quat::identity());
    // The copy's creation hooks may take the grid away.
    if (!keep) return;
    target->AddGridObject(cell.x, cell.y, Ref<GameObject>(copy), false);
}

void MouseObjectPlacer::Delete() {
    std::optional<platform::Vec3> point = MouseWorldPosition(objectLayer);
    Grid* target = grid.get();
    if (!point || !target) return;
    Int2 cell = target->GetGridPosition(*point);
    Ref<GameObject> held;
    if (!target->TryGetGridObject(cell.x, cell.y, held)) return;
    // The cell is emptied before the object is destroyed, so the grid does not go on holding a
    // dying object; held still refers to it for the Destroy call.
    target->RemoveGridObject(cell.x, cell.y);
    GameObject::Destroy(held.get());
}

}  // namespace QM::GridSystem::Samples
