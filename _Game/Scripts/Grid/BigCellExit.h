#pragma once
#include <memory>
#include <vector>

#include "_Game/Scripts/Grid/BigCell.h"
#include "_Game/Scripts/MoveDirection.h"

namespace platform {
class Material;
class MeshRenderer;
class Transform;
}  // namespace platform

namespace Game::Scripts::Grid {

/// The gate through which a board's passengers leave towards a train on the rail cell it faces.
class BigCellExit : public BigCell {
public:
    MoveDirection Direction() const { return moveDirection; }
    void SetMoveDirection(MoveDirection direction) { moveDirection = direction; }
    /// Turns the gate's model to face its direction.
    void SetDirection();
    /// Lights the gate (material slot 1) while a train car overlaps it.
    void SetActivate(bool isActivate);

    /// The template fills in the model, its renderers and the two looks.
    void SetParts(platform::Transform* model, std::vector<platform::MeshRenderer*> renderers,
                  std::shared_ptr<platform::Material> selected, std::shared_ptr<platform::Material> notSelected);
    platform::Transform* Visual() const;
    const std::shared_ptr<platform::Material>& SelectedMaterial() const { return selectedMaterial; }
    const std::shared_ptr<platform::Material>& NotSelectedMaterial() const { return notSelectedMaterial; }

private:
    platform::Ref<platform::Transform> visual;
    MoveDirection moveDirection = MoveDirection::Left;
    std::vector<platform::Ref<platform::MeshRenderer>> visualRenderer;
    std::shared_ptr<platform::Material> selectedMaterial;
    std::shared_ptr<platform::Material> notSelectedMaterial;
};

}  // namespace Game::Scripts::Grid
