/*
 * Links the level's boards with its trains. LoadBoards derives the tables of the boards, Start
 * then collects the exit targets from them, and the train queries match car positions against the
 * border rails to find which boards a train touches and where passengers can walk to.
 * SetUnlockBigCellIce counts down ice cells and locked trains together and reloads boarding when
 * that may have opened something. Boards are held as references, and those that no longer resolve
 * are skipped.
 */
#include "_Game/Scripts/Grid/BoardController.h"

#include <algorithm>

#include "_Game/Scripts/Grid/BigCellExit.h"
#include "_Game/Scripts/Grid/BigCellIce.h"
#include "_Game/Scripts/Grid/Board.h"
#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Game/Scripts/Train.h"
#include "_Game/Scripts/TrainSegment.h"
#include "platform/core/GameObject.h"

namespace Game::Scripts::Grid {

using platform::Int2;
using platform::Ref;

namespace {
// Keeps the order already in the target and appends new values in their own order, so earlier
// entries stay first.
template <class V, class T>
void AppendMissing(std::vector<V>& into, const std::vector<T>& from) {
    for (const auto& v : from)
        if (std::find(into.begin(), into.end(), v) == into.end()) into.push_back(v);
}
}  // namespace

bool BoardController::IsPosTarget(Int2 cell) const {
    return std::find(posTarget.begin(), posTarget.end(), cell) != posTarget.end();
}

// Reads the exit tables that Board::LoadCharacter fills, so LoadBoards has to run before this;
// otherwise there are no targets to collect.
void BoardController::Start() {
    for (const auto& ref : boards)
        if (const Board* board = ref.get())
            for (const auto& [pos, exit] : board->BigCellExits())
                if (!IsPosTarget(pos)) posTarget.push_back(pos);
}

void BoardController::AddBoard(Board* board) {
    if (!board) return;
    // A board listed twice would be loaded twice by LoadBoards.
    for (const auto& b : boards)
        if (b.get() == board) return;
    boards.emplace_back(board);
}

void BoardController::ClearBoard() {
    // Testing before the decrement lets an unsigned index count down to 0 without wrapping: with
    // two boards it visits 1, then 0.
    for (size_t i = boards.size(); i-- > 0;)
        if (Board* board = boards[i].get()) platform::GameObject::DestroyImmediate(&board->gameObject());
    boards.clear();
}

void BoardController::LoadBoards() {
    for (const auto& ref : boards)
        if (Board* board = ref.get()) board->LoadCharacter();
}

Board* BoardController::GetBoard(Int2 position) const {
    // The position is looked up among the big cells, not the border rails; if two boards contain
    // it, the one added first wins.
    for (const auto& ref : boards)
        if (Board* board = ref.get(); board && board->ParentBigCell().contains(position)) return board;
    return nullptr;
}

std::vector<Train*> BoardController::LevelTrains() const {
    // The level on the same object takes precedence, and the global instance is the fallback. With
    // neither, callers get an empty list.
    auto* level = gameObject().GetComponent<RuleController::GridGlobal>();
    if (!level) level = RuleController::GridGlobal::Instance();
    std::vector<Train*> out;
    if (!level) return out;
    for (const auto& t : level->Trains())
        if (Train* train = t.get()) out.push_back(train);
    return out;
}

void BoardController::SetUnlockBigCellIce(int count) {
    // The locked cells of the boards are gathered without repeats before any count changes, so a
    // cell entered under several positions is lowered by count once.
    std::vector<Ref<BigCellIce>> ice;
    for (const auto& ref : boards)
        if (const Board* board = ref.get())
            for (BigCellIce* cell : board->GetBigCellBoard())
                if (std::find(ice.begin(), ice.end(), Ref<BigCellIce>(cell)) == ice.end()) ice.emplace_back(cell);
    bool opened = false;
    for (const auto& ref : ice) {
        BigCellIce* cell = ref.get();
        if (!cell) continue;
        cell->SetCountUnlock(cell->CountUnlock() - count);
        if (!cell->IsLock()) opened = true;
    }
    bool anyLocked = false;
    const std::vector<Train*> trains = LevelTrains();
    for (Train* train : trains) {
        if (!train->IsLock()) continue;
        train->SetCountUnlock(train->CountUnlock() - count);
        // Set for a train that was locked when the pass began, even if this countdown has just
        // opened it, so that it is reloaded too.
        anyLocked = true;
    }
    // With no ice opened and no train counted down, boarding cannot have changed through this
    // call, so the reload is skipped.
    if (!opened && !anyLocked) return;
    // A reload may clear or add trains: walk the list as it stood.
    std::vector<Ref<Train>> reload(trains.begin(), trains.end());
    for (const auto& ref : reload)
        if (Train* train = ref.get()) train->ReloadBoard();
}

std::vector<Board*> BoardController::GetListBoardTrain(const Train* train) const {
    std::vector<Board*> out;
    if (!train) return out;
    for (const auto& car : train->All()) {
        const TrainSegment* segment = car.get();
        if (!segment) continue;
        for (const auto& ref : boards) {
            Board* board = ref.get();
            // Several cars usually stand along the same board, hence the test for repeats. The
            // result follows the order of the cars, then that of the boards.
            if (board && board->CheckTrainInBorderRail(segment->GridPos()) &&
                std::find(out.begin(), out.end(), board) == out.end())
                out.push_back(board);
        }
    }
    return out;
}

std::vector<Train*> BoardController::GetListTrain(const Board* board) const {
    std::vector<Train*> out;
    if (!board) return out;
    for (Train* train : LevelTrains())
        for (const auto& car : train->All())
            if (car && board->CheckTrainInBorderRail(car->GridPos())) {
                out.push_back(train);
                // One car on the border is enough; going on would list the same train again for
                // its other cars.
                break;
            }
    return out;
}

RefMap<Board, PosEnd> BoardController::GetPosEnd(const Train* train) const {
    RefMap<Board, PosEnd> out;
    if (!train) return out;
    const std::vector<Board*> touched = GetListBoardTrain(train);
    for (const auto& car : train->All()) {
        if (!car) continue;
        for (Board* board : touched) {
            const PosEnd* pe = board->GetVector2IntsSmallCell2(car->GridPos());
            // A rail cell that no exit faces adds nothing, so a board that is merely touched may
            // be absent from the result.
            if (!pe) continue;
            // Creates the board's entry at the first match and extends it for later cars. Cars
            // whose rails give end cells {(1, 1)} and {(1, 1), (2, 1)} end up with {(1, 1), (2,
            // 1)}.
            PosEnd& merged = out[Ref<Board>(board)];
            AppendMissing(merged.posEnds, pe->posEnds);
            AppendMissing(merged.posExit, pe->posExit);
        }
    }
    return out;
}

}  // namespace Game::Scripts::Grid
