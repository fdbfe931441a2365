/*
 * Turns an exit gate's model and swaps its highlight material. SetParts has to come first: until
 * then there is no model to turn and the renderer list is empty, so both calls do nothing.
 */
#include "_Game/Scripts/Grid/BigCellExit.h"

#include "platform/core/Transform.h"
#include "platform/math/Quat.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Game::Scripts::Grid {

void BigCellExit::SetDirection() { TurnModelToFace(visual.get(), moveDirection); }

void BigCellExit::SetActivate(bool isActivate) {
    for (const auto& ref : visualRenderer) {
        platform::MeshRenderer* renderer = ref.get();
        // Slot 1 is indexed below, so a renderer with fewer than two materials is left as it is.
        if (!renderer || renderer->materialCount() < 2) continue;
        // The list is edited as a local copy and handed back whole; slot 0 and later slots keep
        // their materials.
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
