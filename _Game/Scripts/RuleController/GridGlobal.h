#pragma once
#include <vector>

#include "_Game/Scripts/RuleController/GridBase.h"
#include "platform/core/Ref.h"
#include "platform/math/Int2.h"

namespace Game::Scripts {
class Train;
struct TrainDef;
}
namespace Game::Scripts::Grid {
class BoardController;
}
namespace Game::Scripts::GamePlay {
class Character;
}

namespace Game::Scripts::Controller {
class GamePlayController;
}

namespace Game::Scripts::RuleController {

class GridChildren;

/// The level object: the grid of a level's big cells (also the rail grid), its rails, its trains,
/// its time and its limit of body cars. The instance made for a play is the current level, reached
/// through Instance() by boards, cells, trains and input.
class GridGlobal : public GridBase {
public:
    /// The current level object. Never cleared: the next level's instance overwrites it.
    static GridGlobal* Instance() { return _instance.get(); }

    /// The level's play time in minutes.
    float ConfigTime = 0;
    /// The level's limit of body cars, shared by all its trains.
    float ConfigBody = 48;

    std::vector<platform::Ref<GridChildren>>& GridChildrenList() { return gridChildren; }
    /// The train registry, in authored order; trains made in play are appended.
    const std::vector<platform::Ref<Train>>& Trains() const { return trains; }
    platform::Transform* ParentBoard() const { return parentBoard.get(); }
    /// The game-play controller running the level, or null.
    static ::Game::Scripts::Controller::GamePlayController* Controller();
    /// The level's boards; null for a level without any.
    Grid::BoardController* Board() const;

    /// A car of a registered, uncleared train stands on pos.
    bool HasTrain(platform::Int2 pos) const;
    /// The same, leaving myTrain out.
    bool HasTrain(platform::Int2 pos, const Train* myTrain) const;
    /// A car of a registered, uncleared train is moving to (or standing on) pos.
    bool HasTrainNext(platform::Int2 pos) const;
    /// A car of a registered, uncleared train other than `except` (null: none) stands on pos or is
    /// moving to it: no other car may enter pos.
    bool IsHeld(platform::Int2 pos, const Train* except) const;
    /// Some registered train has all its body cars (cleared ones count while registered).
    bool IsCheckTrainFull() const;
    /// Appends the train unless it is registered already.
    void AddTrain(Train* train);
    void RemoveTrain(Train* train);
    /// Takes a passenger off the lists of its board.
    void RemoveCharacter(GamePlay::Character* character);
    /// Wins the level through the game-play controller once every registered train is cleared and
    /// no portal train has a train still to release.
    void CheckWin();

    // ---- Authoring (with GridBase's): call while the level is built, before it wakes. ----

    /// Builds an authored train under the level and appends it to the registry.
    Train* AuthorTrain(const TrainDef& def);
    /// The board controller and the parent of the boards.
    void AuthorBoards(Grid::BoardController* controller, platform::Transform* boardsParent);

protected:
    /// Becomes the current level first, then builds the grid's cells.
    void Awake() override;

private:
    inline static platform::Ref<GridGlobal> _instance;

    std::vector<platform::Ref<GridChildren>> gridChildren;
    platform::Ref<Grid::BoardController> boardController;
    platform::Ref<platform::Transform> parentBoard;
    std::vector<platform::Ref<Train>> trains;
};

}  // namespace Game::Scripts::RuleController
