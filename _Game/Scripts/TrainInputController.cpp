/*
 * Plans and drives the run of a released train. AutoMove starts a coroutine that waits until the
 * leader stands on its cell, gets a path from FindEndCell, and passes its cells one by one to the
 * train's HandleInput, waiting for each arrival. Planning sees the rail and trains as they are at
 * that moment, so occupancy is checked again before each step. A run that is not replaced finishes
 * with ResetTrain, whichever way it ends.
 */
#include "_Game/Scripts/TrainInputController.h"

#include "_Game/Scripts/Grid/BoardController.h"
#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Game/Scripts/Train.h"
#include "_Game/Scripts/TrainBody.h"
#include "_Game/Scripts/TrainHead.h"
#include "_Game/Scripts/TrainSegment.h"
#include "_Varno/Utilities/VHelper.h"
#include "platform/core/GameObject.h"

namespace Game::Scripts {

using platform::Int2;

namespace {
constexpr Int2 kNeighbours[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
}

Train* TrainInputController::GetTrain() const { return train.get(); }

void TrainInputController::OnValidate() { train = gameObject().GetComponent<Train>(); }

void TrainInputController::Start() {
    _global = RuleController::GridGlobal::Instance();
    _board = _global ? _global->Board() : nullptr;
}

bool TrainInputController::IsExitTarget(Int2 cell) const {
    const Grid::BoardController* boards = _board.get();
    return boards && boards->IsPosTarget(cell);
}

bool TrainInputController::IsPath(Int2 cell) const {
    // Falls back to the global instance when the cached reference is empty, as it is before Start.
    const auto* level = _global ? _global.get() : RuleController::GridGlobal::Instance();
    return level && level->HasRail(cell) && !level->HasTrain(cell);
}

std::vector<Int2> TrainInputController::GetAllCellCanMoveTo(Int2 currentCell, Int2 lastVisitedCell) const {
    std::vector<Int2> cells;
    for (Int2 step : kNeighbours) {
        const Int2 next = currentCell + step;
        if (next != lastVisitedCell && IsPath(next)) cells.push_back(next);
    }
    return cells;
}

bool TrainInputController::HasPerpOption(Int2 cell, Int2 lastVisitedCell) const {
    return GetAllCellCanMoveTo(cell, lastVisitedCell).size() > 2;
}

std::string TrainInputController::ArrayToString(const std::vector<Int2>& cells) {
    std::string out;
    for (Int2 c : cells) out += "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + "), ";
    return out;
}

std::vector<Int2> TrainInputController::FindEndCell(Int2 start, Int2 dir) const {
    // The result holds start from the outset, so callers may read its last cell without an empty
    // check.
    std::vector<Int2> run{start};
    if (IsExitTarget(start)) return run;
    const Train* t = train.get();
    if (!t) return run;
    // The cells behind the leader hold the train itself, so the first step cannot go back either way.
    Int2 previous = start;
    const TrainSegment* leader = t->Leader();
    const TrainHead* head = t->Head();
    // A leading head excludes the cell of the car behind it; otherwise previous is the tail's own
    // cell.
    if (leader && leader == head) {
        if (const TrainSegment* behind = head->NextSegment()) previous = behind->GridPos();
    } else if (const TrainSegment* tail = t->Tail()) {
        previous = tail->GridPos();
    }
    // Only the cell just left is excluded, not every visited one, so the step cap is what bounds
    // the walk.
    for (int pass = 0; pass < kMaxSteps; ++pass) {
        std::vector<Int2> options = GetAllCellCanMoveTo(start, previous);
        // A single way out is taken whatever dir says. At a fork where dir matches no option,
        // nothing is left and the run stays at start.
        if (pass == 0 && options.size() > 1) {
            // Released at a fork: only the way the finger pointed.
            std::vector<Int2> chosen;
            for (Int2 c : options)
                if (c == start + dir) chosen.push_back(c);
            options.swap(chosen);
        }
        if (options.empty()) break;
        if (options.size() > 1) {
            // With start (0, 0), rail through (1, 0) to (2, 0), and ways on to both (3, 0) and (2,
            // 1), the third pass removes (2, 0) and the run ends at (1, 0). After the first pass's
            // filter at most one option remains, so a pop cannot remove start.
            run.pop_back();  // end on the cell before the fork
            break;
        }
        run.push_back(options.front());
        // An exit cell ends the run even if the rail goes on.
        if (IsExitTarget(options.front())) break;
        previous = start;
        start = options.front();
    }
    return run;
}

void TrainInputController::ResetTrain() {
    Train* t = train.get();
    if (!t) return;
    t->SetLeader(nullptr);
    t->IsAutoMove = false;
    t->IsMoving = false;
    t->SetResetLead(true);
}

void TrainInputController::AutoMove() {
    Train* t = train.get();
    if (!t || !t->Leader()) return;
    // Two runs must not drive the same leader. The stopped one skips its closing ResetTrain; the
    // new one makes that call at its own end.
    StopCoroutine(_autoRun);
    _autoRun = StartCoroutine(AutoRunStepByStep(t->InputDirection));
}

platform::Routine TrainInputController::AutoRunStepByStep(Int2 direction) {
    // A drag may switch the leading end meanwhile, so the leader is read afresh each time.
    auto leader = [this]() -> TrainSegment* {
        Train* t = train.get();
        return t ? t->Leader() : nullptr;
    };
    // GridPos changes only on arrival, so planning earlier would start from the cell being left.
    co_await platform::WaitUntil([leader] {
        TrainSegment* l = leader();
        return !l || !l->IsMoving();
    });
    Train* t = train.get();
    TrainSegment* first = leader();
    if (!t || !first) {
        ResetTrain();
        co_return;
    }
    if (!_global) _global = RuleController::GridGlobal::Instance();
    path = FindEndCell(first->GridPos(), direction);
    if (_global && _global->HasTrain(path.back(), t)) path.pop_back();
    // The first entry is the leader's own cell, so a path of one leads nowhere.
    if (path.size() < 2) {
        ResetTrain();
        co_return;
    }
    t->IsMoving = true;
    t->IsAutoMove = true;
    for (size_t i = 1; i < path.size(); ++i) {
        const Int2 to = path[i];
        // Another train is on that cell or entering it (or this one is entering it already).
        if (_global && (_global->HasTrainNext(to) || _global->IsHeld(to, t))) break;
        TrainSegment* l = leader();
        if (!l) break;
        // The leader may already stand here, for instance after a drag moved it.
        if (l->GridPos() == to) continue;
        train->HandleInput(Varno::Utilities::VHelper::ClampAxis(to - l->GridPos()), to);
        // A car ignores commands while it moves, so the next cell is sent only after this one is
        // reached. Losing the leader also ends the wait.
        co_await platform::WaitUntil([leader, to] {
            TrainSegment* now = leader();
            return !now || now->GridPos() == to;
        });
        co_await platform::NextFrame();
    }
    co_await platform::NextFrame();
    ResetTrain();
}

}  // namespace Game::Scripts
