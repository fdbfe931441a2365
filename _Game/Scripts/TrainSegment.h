#pragma once
#include <cstddef>
#include <deque>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/math/Int2.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace platform {
class GameObject;
class Transform;
class WorldText;
}  // namespace platform

namespace Game::Scripts::RuleController {
class GridGlobal;
}
namespace Game::Scripts::Component {
class RailVisual;
}
namespace Game::Scripts::Grid {
class CellBase;
}

namespace Game::Scripts {

class Train;

/// One car of a train on the rail grid. A car rests on a rail cell or steps to an adjacent one,
/// straight from centre to centre, and always rests with its yaw on a multiple of 90 degrees.
/// The cars behind retrace the cells of the car in front through their trail queues.
class TrainSegment : public platform::Component {
public:
    using RailVisualType = ::Game::Scripts::Component::RailVisual;

    /// Raised as a step begins, with the cell the car is leaving.
    platform::Signal<TrainSegment*, platform::Int2> OnStepReached;

    Train* ParentTrain() const;
    void SetParentTrain(Train* train);
    /// The car behind (toward the tail); null on the last car.
    TrainSegment* NextSegment() const { return _nextSegment.get(); }
    void SetNextSegment(TrainSegment* segment) { _nextSegment = segment; }
    /// The car in front (toward the head); null on the head.
    TrainSegment* PrevSegment() const { return _prevSegment.get(); }
    void SetPrevSegment(TrainSegment* segment) { _prevSegment = segment; }

    /// The rail cell the car stands on; changes only when a step is committed.
    platform::Int2 GridPos() const { return _gridPos; }
    /// The rail cell the car is moving to; GridPos while at rest.
    platform::Int2 NextGridPos() const { return _nextGridPos; }
    bool IsMoving() const { return _isMoving; }
    bool IsLock() const { return _isLock; }
    /// The cell the current step leaves (the interface keeps its old spelling).
    platform::Int2 PreviousGirdPos() const { return _previousGridPos; }
    size_t TrailCount() const { return _trail.size(); }
    /// Distance from the target within which a step counts as arrived.
    float ArriveEps() const;
    /// The level's cell under GridPos, or null.
    Grid::CellBase* CurrentCell() const;
    platform::Quat TargetRotation() const { return targetRotation; }
    RailVisualType* RailVisual() const;
    /// The ice block, the ice counter and the visible model (authored parts; any may be missing).
    platform::GameObject* ObjIce() const;
    platform::WorldText* CountBlock() const;
    platform::Transform* Visual() const;
    /// The template fills in the authored parts.
    void SetParts(platform::GameObject* objIce, platform::WorldText* countBlock, RailVisualType* railVisual,
                  platform::Transform* visual);

    // Overridable, in slot order.
    /// The car's grid direction as the rail arrows use it.
    virtual platform::Int2 Direction() const = 0;
    /// Prepares a new car: yaw snapped, ice lock and counter set.
    virtual void Init(bool isIce, int countUnlock);
    virtual void SetUnlock();
    /// Per-frame motion.
    void Update() override;
    virtual void ShowArrowDirection() {}
    /// Finishes the current step; the car may start the next one from its trail at once.
    virtual void CommitArrival();
    /// Begins a step to a rail cell; nothing at all happens when it has no rail.
    virtual void MoveTo(platform::Int2 targetGridPos);

    /// A one-cell move order for the leading car. Refused while moving, without a train, for a
    /// dragged train asked to reverse into itself, and into a cell another train holds.
    void ProcessInputCommand(platform::Int2 direction, platform::Int2 cellTarget);
    /// Places the car at rest on a cell, facing the car in front.
    void SnapToCell(platform::Int2 cell);
    void UpdateCountIce(int countUnlock);
    void EnqueueTrail(platform::Int2 cell) { _trail.push_back(cell); }
    /// At rest, steps into the oldest trail cell (a cell without rail is dropped).
    void TryFollowNext();
    void ClearTrail() { _trail.clear(); }
    /// The dominant grid axis of the car's facing; ties go to x, never (0, 0).
    platform::Int2 GetGridDirection() const;
    bool IsPath(platform::Int2 cell) const;

    /// Each component clamped to [-1, 1]; a diagonal keeps its x.
    static platform::Int2 ClampAxis(platform::Int2 d);
    /// A grid step as a world direction, negated when reverse is set.
    static platform::Vec3 CardinalForward(platform::Int2 dir, bool reverse);
    /// Yaw only, rounded to a quarter turn (halves to even).
    static platform::Quat SnapYawToCardinal(platform::Quat q);

    /// Finds the rail arrows among the car's children.
    void OnValidate() override;

protected:
    RuleController::GridGlobal* Level() const;

    platform::Ref<RuleController::GridGlobal> gridGlobal;
    platform::Vec3 targetPosition;
    platform::Quat targetRotation;
    platform::Ref<platform::GameObject> objIce;
    platform::Ref<platform::WorldText> countBlock;
    platform::Ref<RailVisualType> railVisual;
    platform::Ref<platform::Transform> visual;

private:
    platform::Ref<Train> _parentTrain;
    platform::Ref<TrainSegment> _nextSegment;
    platform::Ref<TrainSegment> _prevSegment;
    platform::Int2 _gridPos;
    platform::Int2 _nextGridPos;
    bool _isMoving = false;
    platform::Int2 _previousGridPos;
    std::deque<platform::Int2> _trail;
    bool _isLock = false;
};

}  // namespace Game::Scripts
