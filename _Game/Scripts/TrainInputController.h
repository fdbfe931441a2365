#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Int2.h"

namespace Game::Scripts::RuleController {
class GridGlobal;
}
namespace Game::Scripts::Grid {
class BoardController;
}

namespace Game::Scripts {

class Train;

/// The auto-run of a released train: from the leading car's cell it plans a run along free rail in
/// the last drag direction for as long as exactly one way leads on, then drives the leader along it
/// one cell at a time. At the end the train gives up its leader and counts as stopped.
class TrainInputController : public platform::Component {
public:
    /// Most cells one run plans.
    static constexpr int kMaxSteps = 1000;

    Train* GetTrain() const;
    void SetTrain(Train* owner) { train = owner; }
    /// The cells of the current run, the leader's cell first.
    const std::vector<platform::Int2>& Path() const { return path; }

    /// Starts a run in the train's input direction, replacing a running one; nothing without a leader.
    void AutoMove();
    /// One run, resumed once per frame.
    platform::Routine AutoRunStepByStep(platform::Int2 direction);
    /// No leader, not auto-moving, not moving; the next drag chooses its leading end afresh.
    void ResetTrain();
    /// The planned run from start, start first.
    std::vector<platform::Int2> FindEndCell(platform::Int2 start, platform::Int2 dir) const;
    /// The free neighbours of currentCell other than lastVisitedCell, Up, Down, Left, Right.
    std::vector<platform::Int2> GetAllCellCanMoveTo(platform::Int2 currentCell, platform::Int2 lastVisitedCell) const;
    /// A rail cell with no car of an uncleared train.
    bool IsPath(platform::Int2 cell) const;
    bool HasPerpOption(platform::Int2 cell, platform::Int2 lastVisitedCell) const;
    /// "(x, y), " for every cell.
    static std::string ArrayToString(const std::vector<platform::Int2>& cells);

    /// Finds the train on the same object.
    void OnValidate() override;
    void Start() override;

private:
    /// A rail cell that faces an exit; a level without boards has none.
    bool IsExitTarget(platform::Int2 cell) const;

    platform::Ref<Train> train;
    std::vector<platform::Int2> path;
    platform::RoutineHandle _autoRun;
    platform::Ref<RuleController::GridGlobal> _global;
    platform::Ref<Grid::BoardController> _board;
};

}  // namespace Game::Scripts
