#pragma once
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Int2.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace platform {
class Camera;
}
namespace Game::Scripts {
class Train;
}
namespace Game::Scripts::RuleController {
class GridGlobal;
}

namespace Game::Scripts::Controller {

/// The drag: reads the pointer every frame, takes the train under a new press, turns the finger's
/// way over the ground into one-cell move commands for it, and hands it to its auto-run on release.
class InputController : public platform::Component {
public:
    /// Squared ground distance the finger must travel before a drag counts.
    static constexpr float MinSwipe = 0.03f;

    /// Physics layers the pick ray ignores (authored on the scene object).
    int ignoreLayers = 0;

    /// The train taken by the current press, or null.
    Train* CurrentTrain() const;

    void OnBeginDrag(platform::Vec2 pointerPos);
    void OnDrag(platform::Vec2 pointerPos);
    void OnEndDrag();
    /// The free rail cell next to the leader that the finger points at.
    std::pair<bool, platform::Int2> TryGetCheckedTargetCell(platform::Int2 dirPoint, platform::Vec3 worldPoint) const;
    /// Free rail cells next to the leader, Up, Down, Left, Right.
    std::vector<platform::Int2> GetAllCellCanMoveTo() const;
    /// Unsigned angle in degrees between (dir.x, dir.y) and (point.x, point.z), measured from the world origin.
    static float GetAngleByAxis(platform::Int2 dir, platform::Vec3 point);
    /// A rail cell with no car of an uncleared train.
    bool IsPath(platform::Int2 cell) const;

    void Awake() override;
    void Start() override;
    /// The polling step.
    void Update() override;

private:
    /// Where the pointer's ray meets the ground plane (y = 0), if in front of the camera.
    bool GroundPoint(platform::Vec2 pointerPos, platform::Vec3& point) const;

    platform::Ref<Train> currentTrain;
    platform::Int2 _lastTargetCell;
    bool _hasTargetCell = false;
    platform::Ref<platform::Camera> _camera;
    bool _isDragging = false;
    platform::Ref<RuleController::GridGlobal> _global;
    bool _isSetLead = false;
    platform::Vec3 _lastWorldPos;
    bool _isCheckDrag = false;
};

}  // namespace Game::Scripts::Controller
