#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Int2.h"

namespace platform {
class GameObject;
}
namespace Game::Scripts {
class TrainSegment;
}
namespace Game::Scripts::RuleController {
class GridGlobal;
}

namespace Game::Scripts::Component {

/// The rail arrows of one end of a standing train: up to three markers on the free rail cells that
/// end could move into (straight on, left turn, right turn).
class RailVisual : public platform::Component {
public:
    /// Pull-back of the ahead arrow on a head car, in world units.
    static constexpr float Offset = 0.5f;

    /// Called every frame for the head (head true) and the tail; recomputes only when an argument
    /// changed. A null segment hides the arrows.
    void ShowArrowDirection(TrainSegment* trainSegment, platform::Int2 dir, bool isActive, bool head);
    /// A rail cell with no car of an uncleared train.
    bool IsPath(platform::Int2 cell) const;
    /// Places one arrow at a cell (pulled back along direction for the ahead arrow).
    void SetPosition(platform::GameObject* obj, platform::Int2 cell, platform::Int2 direction, bool isHead,
                     bool isUp);

    /// The template fills in the markers; any may be missing.
    void SetArrows(platform::GameObject* up, platform::GameObject* left, platform::GameObject* right);
    platform::GameObject* ArrowUp() const;
    platform::GameObject* ArrowLeft() const;
    platform::GameObject* ArrowRight() const;

    void Start() override;

private:
    void HideAll();

    platform::Ref<platform::GameObject> arrowUp;
    platform::Ref<platform::GameObject> arrowLeft;
    platform::Ref<platform::GameObject> arrowRight;
    platform::Ref<RuleController::GridGlobal> _global;
    platform::Ref<TrainSegment> _cachedTrainSegment;
    platform::Int2 _cachedGridPos;
    platform::Int2 _cachedDir;
    bool _cachedIsActive = false;
    bool _cachedHead = false;
};

}  // namespace Game::Scripts::Component
