/*
 * Moves one car from cell to cell. A step comes in through ProcessInputCommand or from the queued
 * cells in _trail through TryFollowNext, and both lead to MoveTo, which sets the targets that
 * Update approaches. CommitArrival then makes the new cell current and tries the next queued one.
 * While the car moves, _gridPos is still the cell it leaves and _nextGridPos the one it enters.
 * The level is fetched in Init or SnapToCell; without it MoveTo does nothing.
 */
#include "_Game/Scripts/TrainSegment.h"

#include <cmath>
#include <string>

#include "_Game/Scripts/Component/RailVisual.h"
#include "_Game/Scripts/Grid/CellBase.h"
#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Game/Scripts/Train.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/WorldText.h"

namespace Game::Scripts {

using platform::Int2;
using platform::Quat;
using platform::Vec3;

Train* TrainSegment::ParentTrain() const { return _parentTrain.get(); }
void TrainSegment::SetParentTrain(Train* train) { _parentTrain = train; }

RuleController::GridGlobal* TrainSegment::Level() const { return gridGlobal.get(); }

// A tenth of a cell, but at least 0.01: cell size 1 gives 0.1, while 0.05 would give 0.005 and is
// raised to 0.01.
float TrainSegment::ArriveEps() const {
    if (const auto* level = Level()) return std::max(level->CellSize() * 0.1f, 0.01f);
    return std::max(0.1f, 0.01f);
}

Grid::CellBase* TrainSegment::CurrentCell() const {
    const auto* level = Level();
    return level ? level->GetCell(_gridPos) : nullptr;
}

TrainSegment::RailVisualType* TrainSegment::RailVisual() const { return railVisual.get(); }
platform::GameObject* TrainSegment::ObjIce() const { return objIce.get(); }
platform::WorldText* TrainSegment::CountBlock() const { return countBlock.get(); }
platform::Transform* TrainSegment::Visual() const { return visual.get(); }

void TrainSegment::SetParts(platform::GameObject* ice, platform::WorldText* counter, RailVisualType* arrows,
                            platform::Transform* model) {
    objIce = ice;
    countBlock = counter;
    railVisual = arrows;
    visual = model;
}

// The argument true includes inactive children, so hidden arrows are found as well.
void TrainSegment::OnValidate() { railVisual = gameObject().GetComponentInChildren<RailVisualType>(true); }

void TrainSegment::Init(bool isIce, int countUnlock) {
    gridGlobal = RuleController::GridGlobal::Instance();
    transform().setRotation(SnapYawToCardinal(transform().rotation()));
    // A next cell of (0, 0) is read as not set yet.
    if (_nextGridPos == Int2::zero()) _nextGridPos = _gridPos;
    _isLock = isIce;
    if (auto* ice = objIce.get()) ice->SetActive(isIce);
    UpdateCountIce(countUnlock);
}

void TrainSegment::SetUnlock() {
    _isLock = false;
    if (auto* ice = objIce.get()) ice->SetActive(false);
}

// Changes the number only; the lock itself is lifted by SetUnlock.
void TrainSegment::UpdateCountIce(int countUnlock) {
    if (auto* counter = countBlock.get()) counter->setText(std::to_string(countUnlock));
}

void TrainSegment::Update() {
    // A standing car checks its queue every frame, so a cell added while it rests is picked up by
    // the next Update.
    if (!_isMoving) {
        TryFollowNext();
        return;
    }
    const auto& config = Varno::DataScripts::GameConfig::Instance();
    const float dt = platform::Time::deltaTime();
    platform::Transform& t = transform();
    t.setRotation(Quat::RotateTowards(t.rotation(), targetRotation, config.RotateSpeed * dt));
    Vec3 p = Vec3::MoveTowards(t.position(), targetPosition, config.MoveSpeed * dt);
    t.setPosition(p);
    const float eps = ArriveEps();
    // Only position decides arrival. A turn that is not finished by then is completed by the snap
    // in CommitArrival.
    if ((p - targetPosition).sqrMagnitude() <= eps * eps) CommitArrival();
}

void TrainSegment::CommitArrival() {
    // Puts the car on the exact centre, so the leftover distance, up to eps, is not carried into
    // the next step.
    transform().setPosition(targetPosition);
    transform().setRotation(SnapYawToCardinal(targetRotation));
    _gridPos = _nextGridPos;
    _isMoving = false;
    // Must come last: TryFollowNext refuses while _isMoving is set, and MoveTo copies _gridPos as
    // the cell being left.
    TryFollowNext();
}

// Checks for rail but not for other trains; ProcessInputCommand does that before calling.
void TrainSegment::MoveTo(Int2 targetGridPos) {
    auto* level = Level();
    if (!level || !level->HasRail(targetGridPos)) return;
    _nextGridPos = targetGridPos;
    _previousGridPos = _gridPos;
    _isMoving = true;
    targetPosition = level->GetWorldCenterOfCell(targetGridPos);

    Train* train = ParentTrain();
    const bool reverse = train && train->CurrentMode() == MovementMode::Reverse;
    // The guide is the neighbour ahead in the direction of travel; the leader has none.
    TrainSegment* guide = reverse ? NextSegment() : PrevSegment();
    Quat facing = transform().rotation();
    if (guide) {
        // Copies the direction of the guide's latest step, not this car's own. If the guide went
        // from (2, 0) to (2, 1), this car already turns to (0, 1) while moving from (1, 0) to (2,
        // 0). A guide that has not stepped leaves the rotation as it is.
        Int2 d = ClampAxis(guide->_nextGridPos - guide->_previousGridPos);
        if (d != Int2::zero()) facing = Quat::LookRotation(CardinalForward(d, reverse), Vec3::up());
    } else {
        Int2 d = ClampAxis(_nextGridPos - _previousGridPos);
        if (d != Int2::zero()) {
            // The leader already turns into a bend on the step that enters it.
            if (!level->HasRail(targetGridPos + d)) {
                // Quarter turns of d: travelling (1, 0), left is (0, 1) and right is (0, -1). With
                // rail on both sides the input direction decides; with rail on neither, the car
                // keeps facing straight on.
                const Int2 left{-d.y, d.x};
                const Int2 right{d.y, -d.x};
                const bool railLeft = level->HasRail(targetGridPos + left);
                const bool railRight = level->HasRail(targetGridPos + right);
                if (railLeft && railRight) {
                    if (train) d = train->InputDirection;
                } else if (railLeft) {
                    d = left;
                } else if (railRight) {
                    d = right;
                }
            }
            facing = Quat::LookRotation(CardinalForward(d, reverse), Vec3::up());
        }
    }
    targetRotation = SnapYawToCardinal(facing);
    // Fires as the step begins, not on arrival, and hands listeners the cell being left.
    OnStepReached.Invoke(this, _previousGridPos);
}

void TrainSegment::ProcessInputCommand(Int2 direction, Int2 cellTarget) {
    Train* train = ParentTrain();
    // A command given during a step is dropped, not queued.
    if (_isMoving || !train) return;
    const Int2 t = train->TravelDirection();
    // A dragged train never reverses into itself; its auto-run may.
    if (direction.x == -t.x && direction.y == -t.y && !train->IsAutoMove) return;
    // Whichever train moves first, release or drag, the other finds the cell taken.
    if (const auto* level = Level(); level && level->IsHeld(cellTarget, train)) return;
    // Comes after every refusal, so a rejected command leaves the travel direction unchanged.
    train->UpdateTravelDirection(direction);
    MoveTo(cellTarget);
}

// Places the car at once, without a step. Cars must be placed from the front backwards, because
// the rotation is worked out from the cell of the car ahead: front (3, 2) and cell (2, 2) give (1,
// 0), facing +x.
void TrainSegment::SnapToCell(Int2 cell) {
    _gridPos = _nextGridPos = cell;
    _trail.clear();
    gridGlobal = RuleController::GridGlobal::Instance();
    if (auto* level = Level()) transform().setPosition(level->GetWorldCenterOfCell(cell));
    if (TrainSegment* front = PrevSegment()) {
        const Int2 d = front->GridPos() - cell;
        // On a shared cell there is no direction to look along, so the rotation of the car in
        // front is copied.
        if (d == Int2::zero())
            transform().setRotation(front->transform().rotation());
        else
            transform().setRotation(
                Quat::LookRotation(Vec3(static_cast<float>(d.x), 0, static_cast<float>(d.y)).normalized(), Vec3::up()));
    }
}

void TrainSegment::TryFollowNext() {
    if (_isMoving || _trail.empty()) return;
    const Int2 cell = _trail.front();
    // Removed before the rail check, so a cell without rail is discarded rather than blocking
    // those behind it.
    _trail.pop_front();
    if (IsPath(cell)) MoveTo(cell);
}

// Grid y is world z. The larger part wins and a tie goes to x: forward (0.6, 0, -0.8) gives (0,
// -1).
Int2 TrainSegment::GetGridDirection() const {
    const Vec3 f = transform().forward();
    if (std::fabs(f.x) >= std::fabs(f.z)) return {f.x >= 0 ? 1 : -1, 0};
    return {0, f.z >= 0 ? 1 : -1};
}

bool TrainSegment::IsPath(Int2 cell) const {
    const auto* level = Level();
    return level && level->HasRail(cell);
}

// Reduces an offset to one unit step along one axis. (3, 0) becomes (1, 0); a diagonal such as (2,
// -5) keeps only x and also gives (1, 0).
Int2 TrainSegment::ClampAxis(Int2 d) {
    const int sx = std::clamp(d.x, -1, 1);
    const int sy = std::clamp(d.y, -1, 1);
    if (std::abs(sx) != std::abs(sy)) return {sx, sy};
    if (sx != 0) return {sx, 0};
    return {0, 0};
}

// Anything other than a pure x direction is judged by y alone, so (0, 0) gives forward. Reverse
// flips the result, so a car backing up keeps its front pointing away from its travel.
Vec3 TrainSegment::CardinalForward(Int2 dir, bool reverse) {
    Vec3 v;
    if (dir.x != 0 && dir.y == 0)
        v = dir.x > 0 ? Vec3::right() : Vec3::left();
    else
        v = dir.y >= 0 ? Vec3::forward() : Vec3::back();
    return reverse ? -v : v;
}

// Keeps only yaw, so pitch and roll are lost. A yaw of 100 is 1.11 quarters and becomes 90; 45 is
// 0.5 and goes to 0; 135 is 1.5 and goes to 180.
Quat TrainSegment::SnapYawToCardinal(Quat q) {
    const float quarters = platform::Mathf::Repeat360(q.eulerAngles().y) / 90.0f;
    float snapped = platform::Mathf::Round(quarters);
    // A rotation holds a yaw of 45 degrees only to within float noise: that near a half, take the
    // half itself, which goes to the even quarter.
    const float below = std::floor(quarters);
    if (std::fabs(quarters - below - 0.5f) < 1e-4f) snapped = std::fmod(below, 2.0f) == 0 ? below : below + 1;
    return Quat::Euler(0, snapped * 90.0f, 0);
}

}  // namespace Game::Scripts
