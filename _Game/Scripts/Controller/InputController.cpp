/*
 * Turns mouse and touch input into one-cell moves for the pressed train. Update polls the pointer
 * and runs press, drag and release in that order, sharing currentTrain and the drag flags between
 * them. A press picks the train by a physics ray. A drag projects the finger onto the ground
 * plane, settles which end leads, and asks TryGetCheckedTargetCell for a free neighbouring rail
 * cell to pass to HandleInput. A release hands the train to AutoMove and clears the drag.
 */
#include "_Game/Scripts/Controller/InputController.h"

#include <cmath>

#include "_Game/Scripts/Controller/GamePlayController.h"
#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Game/TutorialGame/TutorialPlay.h"
#include "_Game/Scripts/Train.h"
#include "_Game/Scripts/TrainBody.h"
#include "_Game/Scripts/TrainHead.h"
#include "_Game/Scripts/TrainSegment.h"
#include "_Varno/Utilities/VHelper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Plane.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace Game::Scripts::Controller {

using platform::Int2;
using platform::Vec2;
using platform::Vec3;
using Varno::Utilities::VHelper;

Train* InputController::CurrentTrain() const { return currentTrain.get(); }

void InputController::Awake() { _camera = platform::Camera::main(); }

void InputController::Start() { _global = RuleController::GridGlobal::Instance(); }

void InputController::Update() {
    Vec2 pointer;
    bool pressed = false, released = false, held = false;
    if (const platform::Mouse* mouse = platform::Input::mouse()) {
        pointer = mouse->position();
        pressed = mouse->leftButton().pressedThisFrame;
        released = mouse->leftButton().releasedThisFrame;
        held = mouse->leftButton().isPressed;
    }
    // A touchscreen, when there is one, supplies the position in place of the mouse, while the
    // button states of both are merged.
    if (const platform::Touchscreen* touch = platform::Input::touchscreen()) {
        pointer = touch->position();
        pressed |= touch->press().pressedThisFrame;
        released |= touch->press().releasedThisFrame;
        held |= touch->press().isPressed;
    }
    // The order lets a press and release that fall in one frame still begin and end properly: held
    // may be false then, so the drag step is skipped, but the train is taken and handed on.
    if (pressed) OnBeginDrag(pointer);
    if (_isDragging && held && currentTrain) OnDrag(pointer);
    if (released && currentTrain) OnEndDrag();
}

bool InputController::GroundPoint(Vec2 pointerPos, Vec3& point) const {
    const platform::Camera* camera = _camera.get();
    if (!camera) return false;
    const platform::Ray ray = camera->ScreenPointToRay({pointerPos.x, pointerPos.y, 0});
    float enter = 0;
    // A ray that does not meet the ground leaves the point untouched, so callers must test the
    // result before using it.
    if (!platform::Plane(Vec3::up(), Vec3::zero()).Raycast(ray, enter)) return false;
    point = ray.GetPoint(enter);
    return true;
}

void InputController::OnBeginDrag(Vec2 pointerPos) {
    const platform::Camera* camera = _camera.get();
    if (!camera) return;
    const platform::Ray ray = camera->ScreenPointToRay({pointerPos.x, pointerPos.y, 0});
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(ray, platform::Physics::kInfinity, platform::LayerMask::Except(ignoreLayers), hit))
        return;
    const platform::Collider* collider = hit.collider.get();
    if (!collider) return;
    const TrainSegment* segment = collider->gameObject().GetComponentInParent<TrainSegment>();
    Train* train = segment ? segment->ParentTrain() : nullptr;
    // Locked and cleared trains can't be taken; returning before any drag state changes means the
    // press simply has no effect on them.
    if (!train || train->IsLock() || train->IsClear) return;
    currentTrain = train;
    train->SetResetLead(true);
    _hasTargetCell = false;
    _isDragging = true;
    Vec3 ground;
    // The reference point for the swipe threshold. It stays put during the drag until a move
    // command is sent, so distances in OnDrag add up over several frames.
    if (GroundPoint(pointerPos, ground)) _lastWorldPos = ground;
    _isCheckDrag = false;
}

void InputController::OnDrag(Vec2 pointerPos) {
    if (!_isDragging) return;
    Vec3 p;
    if (!GroundPoint(pointerPos, p)) return;
    // The level-1 drag hint has done its job.
    if (GamePlayController* play = GamePlayController::Instance())
        if (auto* hint = play->TutorialPlay()) hint->Stop();
    Train* train = currentTrain.get();
    if (!train) return;

    if (!_isCheckDrag) {
        // The threshold is compared with a squared length: 0.03 means the finger has to travel
        // about 0.17 units. Once passed, _isCheckDrag keeps the test from running again until the
        // next press.
        if ((p - _lastWorldPos).sqrMagnitude() < MinSwipe) return;
        _isCheckDrag = true;
    }
    // The auto-run of this train may have given up its leader while the finger is down: choose
    // one afresh, as at the start of the drag.
    if (!_isSetLead || !train->Leader()) {
        _isSetLead = true;
        train->SetLead(p);
    }
    const TrainSegment* leader = train->Leader();
    const TrainHead* head = train->Head();
    if (!leader || !head) return;
    const Int2 dirPoint = VHelper::ClampAxis(p - leader->transform().position());
    const Int2 headAxis = VHelper::ClampAxis(head->transform().forward());

    // Measured from the press or the last command, not from the last frame. Past 0.1 units the
    // leader may change ends: a finger pointing against the tail's forward axis, or along the
    // head's, makes the train choose its leader again from the finger's position.
    if (Vec3::Distance(_lastWorldPos, p) > 0.1f) {
        train->SetResetLead(false);
        if (const TrainBody* tail = train->Tail(); tail && dirPoint == -VHelper::ClampAxis(tail->transform().forward()))
            train->SetLead(p);
        if (dirPoint == headAxis) train->SetLead(p);
    }

    const auto [found, cell] = TryGetCheckedTargetCell(dirPoint, p);
    if (!found) return;
    train->InputDirection = dirPoint;
    // A finger resting on the same target would repeat the command every frame, so a cell is sent
    // again only after another cell or a new press.
    if (_hasTargetCell && cell == _lastTargetCell) return;
    // Read again because SetLead above may have changed the leader. It can't be null here, since a
    // found cell implies that the train has one.
    leader = train->Leader();
    const Int2 dir = VHelper::ClampAxis(cell - leader->GridPos());
    train->IsMoving = true;
    train->HandleInput(dir, cell);
    _lastTargetCell = cell;
    _hasTargetCell = true;
    _lastWorldPos = p;
}

// AutoMove has to run before currentTrain is reset, as the reference is the only way to the train
// here. Clearing _isSetLead makes the next drag choose its leader anew.
void InputController::OnEndDrag() {
    _isSetLead = false;
    _hasTargetCell = false;
    _isDragging = false;
    if (Train* train = currentTrain.get()) train->AutoMove();
    currentTrain.reset();
}

// Narrows the choice in steps: no free cell fails, a single free cell is taken whichever way the
// finger points, then the neighbour exactly in dirPoint's direction wins, and otherwise the cell
// with the smallest angle.
std::pair<bool, Int2> InputController::TryGetCheckedTargetCell(Int2 dirPoint, Vec3 worldPoint) const {
    const Train* train = currentTrain.get();
    const TrainSegment* leader = train ? train->Leader() : nullptr;
    if (!leader) return {false, {}};
    // The finger is still over the leader.
    if (Vec3::Distance(worldPoint, leader->transform().position()) <= 0.5f) return {false, {}};
    const std::vector<Int2> candidates = GetAllCellCanMoveTo();
    if (candidates.empty()) return {false, {}};
    if (candidates.size() == 1) return {true, candidates.front()};
    const Int2 g = leader->GridPos();
    for (Int2 c : candidates)
        if (c == g + dirPoint) return {true, c};
    Int2 best = candidates.front();
    float bestAngle = std::fabs(GetAngleByAxis(best - g, worldPoint));
    for (Int2 c : candidates) {
        const float angle = std::fabs(GetAngleByAxis(c - g, worldPoint));
        // The strict comparison keeps the earlier cell on a tie, so the Up, Down, Left, Right
        // order of the candidates decides.
        if (angle < bestAngle) {
            best = c;
            bestAngle = angle;
        }
    }
    return {true, best};
}

std::vector<Int2> InputController::GetAllCellCanMoveTo() const {
    std::vector<Int2> cells;
    const Train* train = currentTrain.get();
    const TrainSegment* leader = train ? train->Leader() : nullptr;
    if (!leader) return cells;
    for (Int2 step : {Int2::up(), Int2::down(), Int2::left(), Int2::right()})
        if (IsPath(leader->GridPos() + step)) cells.push_back(leader->GridPos() + step);
    return cells;
}

float InputController::GetAngleByAxis(Int2 dir, Vec3 point) {
    // The angle between the negated vectors: the same angle, as the original measures it.
    const double ax = -static_cast<double>(dir.x), ay = -static_cast<double>(dir.y);
    const double bx = -static_cast<double>(point.x), by = -static_cast<double>(point.z);
    const double denom = std::sqrt((ax * ax + ay * ay) * (bx * bx + by * by));
    // A zero direction or a point at the origin has no angle; returning 0 avoids dividing by zero.
    if (denom < 1e-15) return 0.0f;
    double c = (ax * bx + ay * by) / denom;
    // Rounding can push the cosine slightly past 1 or -1, where acos gives NaN. Traced example:
    // dir (1, 0) and point (0, 0, 5) give a dot product of 0, so c is 0 and the result is 90
    // degrees.
    c = c < -1 ? -1 : (c > 1 ? 1 : c);
    return static_cast<float>(std::acos(c)) * 57.29578f;
}

// Falls back to the current grid instance while _global is unset, as before Start. Without a grid
// no cell counts as a path.
bool InputController::IsPath(Int2 cell) const {
    const auto* level = _global ? _global.get() : RuleController::GridGlobal::Instance();
    return level && level->HasRail(cell) && !level->HasTrain(cell);
}

}  // namespace Game::Scripts::Controller
