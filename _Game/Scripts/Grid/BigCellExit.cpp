#include "_Game/Scripts/Grid/BigCellExit.h"

#include "platform/core/Transform.h"
#include "platform/math/Quat.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Game::Scripts::Grid {

void BigCellExit::SetDirection() {
    platform::Transform* model = visual.get();
    if (!model) return;
    float yaw = 0;
    switch (moveDirection) {
        case MoveDirection::Up: yaw = -90; break;
        case MoveDirection::Down: yaw = 90; break;
        case MoveDirection::Left: yaw = 180; break;
        case MoveDirection::Right: yaw = 0; break;
    }
    model->setRotation(platform::Quat::Euler(0, yaw, 0));
}

void BigCellExit::SetActivate(bool isActivate) {
    for (const auto& ref : visualRenderer) {
        platform::MeshRenderer* renderer = ref.get();
        if (!renderer || renderer->materialCount() < 2) continue;
        auto materials = renderer->sharedMaterials();
        materials[1] = isActivate ? selectedMaterial : notSelectedMaterial;
        renderer->setSharedMaterials(std::move(materials));
    }
}

void BigCellExit::SetParts(platform::Transform* model, std::vector<platform::MeshRenderer*> renderers,
                           std::shared_ptr<platform::Material> selected,
                           std::shared_ptr<platform::Material> notSelected) {
    visual = model;
    visualRenderer.assign(renderers.begin(), renderers.end());
    selectedMaterial = std::move(selected);
    notSelectedMaterial = std::move(notSelected);
}

platform::Transform* BigCellExit::Visual() const { return visual.get(); }

}  // namespace Game::Scripts::Grid
