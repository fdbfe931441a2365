#pragma once
#include <vector>

#include "_Game/Scripts/Grid/PosEnd.h"
#include "_Game/Scripts/OrderedMap.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Int2.h"

namespace Game::Scripts {
class Train;
}

namespace Game::Scripts::Grid {

class Board;

/// The boards of a level (a component of the level object): which board holds a cell, which boards
/// and trains meet at a board's border rails, through which end cells a standing train can be
/// reached, and which rail cells face an exit (where an auto-run stops). It also runs the ice
/// countdown: every seated passenger thaws the level's locked ice cells and ice-locked trains by one.
class BoardController : public platform::Component {
public:
    const std::vector<platform::Ref<Board>>& Boards() const { return boards; }
    /// Every rail cell an exit of some board faces, without repeats; complete from the first frame.
    const std::vector<platform::Int2>& PosTarget() const { return posTarget; }
    bool IsPosTarget(platform::Int2 cell) const;

    /// Collects the exit targets.
    void Start() override;

    // ---- Authoring. ----
    void AddBoard(Board* board);
    /// Destroys every board's object at once, last first.
    void ClearBoard();
    /// The boards' derivation, in list order.
    void LoadBoards();

    /// The first board holding the big cell, or null.
    Board* GetBoard(platform::Int2 position) const;
    /// Lowers every locked ice cell and ice-locked train by count; when a cell opened or a train was
    /// locked, every train looks for passengers again.
    void SetUnlockBigCellIce(int count);
    /// The boards one of whose border rail cells holds a car of the train, in the order found.
    std::vector<Board*> GetListBoardTrain(const Train* train) const;
    /// The level's trains with a car on one of the board's border rail cells, in registry order.
    std::vector<Train*> GetListTrain(const Board* board) const;
    /// Per board, the end and exit cells of the exit-facing rail cells the train stands on.
    RefMap<Board, PosEnd> GetPosEnd(const Train* train) const;

private:
    /// The level's trains: the level object's on this object, else the current level's.
    std::vector<Train*> LevelTrains() const;

    std::vector<platform::Ref<Board>> boards;
    std::vector<platform::Int2> posTarget;
};

}  // namespace Game::Scripts::Grid
