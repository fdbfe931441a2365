/*
 * Keeps a board's cells, passengers, border rails and exits in lookup tables and answers walking
 * and boarding questions from them. Cells are added first; LoadCharacter then files the passengers
 * by colour, works out which small cells belong to which border rail and exit, and links
 * neighbours. Path queries run on a graph built on demand and share one finder, whose result lasts
 * until the next search. Both are mutable, so even const queries change shared state and must not
 * run at the same time.
 */
#include "_Game/Scripts/Grid/Board.h"

#include <algorithm>

#include "_Game/Scripts/Component/CheckPoint.h"
#include "_Game/Scripts/GamePlay/Character.h"
#include "_Game/Scripts/GamePlay/CharacterMystic.h"
#include "_Game/Scripts/Grid/BigCell.h"
#include "_Game/Scripts/Grid/BigCellExit.h"
#include "_Game/Scripts/Grid/BigCellIce.h"
#include "_Game/Scripts/Grid/BigCellPortal.h"
#include "_Game/Scripts/Grid/SmallCell.h"
#include "platform/core/GameObject.h"
#include "platform/io/Log.h"

namespace Game::Scripts::Grid {

using GamePlay::Character;
using platform::Int2;
using platform::Ref;

namespace {
constexpr Int2 kUp{0, 1}, kDown{0, -1}, kLeft{-1, 0}, kRight{1, 0};

// Compares by object identity in a linear scan. It keeps lists free of repeats where one object is
// entered under several positions.
template <class T>
bool Holds(const std::vector<Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const Ref<T>& r) { return r.get() == item; });
}

// The parent's dynamic type decides. A null cell or a cell without a parent is not an exit.
bool IsExit(const SmallCell* cell) { return cell && dynamic_cast<const BigCellExit*>(cell->ParentCell()); }
}  // namespace

// ---- Authoring. ----

void Board::AddParentBigCell(Int2 pos, BigCell* cell) { parentBigCell.set(pos, cell); }
void Board::AddBorderRail(Int2 pos, BigCell* cell) { borderRails.set(pos, cell); }
void Board::AddCellBoard(Int2 pos, SmallCell* cell) {
    cellsBoard.set(pos, cell);
    // Without this, Graph() would go on answering from an index that lacks the new cell.
    graph.Invalidate();
}
void Board::AddCheckPoint(Scripts::Component::CheckPoint* checkPoint) {
    if (checkPoint) checkPoints.emplace_back(checkPoint);
}

// Builds at most once between invalidations, so callers may ask for it in every query at little
// cost.
const BoardGraph& Board::Graph() const {
    if (!graph.built()) graph.Build(cellsBoard);
    return graph;
}

// ---- Play. ----

const Board::CharacterList& Board::GetCharactersByColor(ColorType color) const {
    // An empty list with static lifetime lets the method return a reference for an unknown colour
    // too. For a known colour the reference is to the live list, so copy it before adding or
    // removing passengers during a walk.
    static const CharacterList kNone;
    const CharacterList* list = characters.find(color);
    return list ? *list : kNone;
}

void Board::AddCharacter(Character* character) {
    if (!character) return;
    // Files the passenger under its present colour, creating the list if needed; adding the same
    // passenger twice changes nothing.
    CharacterList& list = characters[character->ColorType()];
    if (!Holds(list, character)) list.emplace_back(character);
}

void Board::RemoveCharacter(Character* character) {
    if (!character) return;
    // The list is found through the passenger's present colour, so the colour must still be the
    // one it was filed under.
    CharacterList* list = characters.find(character->ColorType());
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [character](const Ref<Character>& r) { return r.get() == character; });
    if (it == list->end()) return;
    list->erase(it);
    // Dropping the empty list leaves no colour in the map without passengers. The list pointer is
    // dead after this line.
    if (list->empty()) characters.erase(character->ColorType());
}

// Null means either that the position is unknown or that its entry no longer holds a cell.
SmallCell* Board::GetSmallCell(Int2 pos) const {
    const Ref<SmallCell>* cell = cellsBoard.find(pos);
    return cell ? cell->get() : nullptr;
}

std::pair<bool, Int2> Board::GetCellPosition(const SmallCell* smallCell) const {
    const BoardGraph& g = Graph();
    const int i = g.IndexOfCell(smallCell);
    // The entry found must still hold this very cell, otherwise the answer is "not found". As (0,
    // 0) can be a real position, callers have to test the flag.
    if (i == BoardGraph::kNone || g.CellAt(i) != smallCell) return {false, Int2{0, 0}};
    return {true, g.PositionAt(i)};
}

Board::Path Board::GetPath(Int2 start, Int2 end) const {
    const BoardGraph& g = Graph();
    const int s = g.IndexOf(start);
    const int e = g.IndexOf(end);
    // The start walks when its entry holds a cell; any other cell when it is free and walkable.
    if (s == BoardGraph::kNone || !g.CellAt(s) || e == BoardGraph::kNone) return {};
    // Standing on the end already gives a walk of one cell, even where that cell is not walkable
    // for others.
    if (e == s) return {g.CellAt(s)};
    if (!g.Walkable(e)) return {};
    // Reached and PathTo below read the result of this search, so no other query on this board may
    // come between them.
    finder.Search(g, s, {e});
    if (!finder.Reached(e)) return {};
    Path path;
    for (int i : finder.PathTo(e)) path.emplace_back(g.CellAt(i));
    return path;
}

std::pair<int, Board::Path> Board::GetPathToFirst(Int2 start, const std::vector<Int2>& ends) const {
    const BoardGraph& g = Graph();
    const int s = g.IndexOf(start);
    if (s == BoardGraph::kNone || !g.CellAt(s)) return {-1, {}};
    // Keeps one slot per end so that a slot number is also an index into ends. With a blocked
    // first end and nodes 5 and 9 for the others, targets is {kNone, 5, 9} while wanted is {5, 9}.
    // If just node 9 is reached, the result is index 2.
    std::vector<int> targets;
    targets.reserve(ends.size());
    for (Int2 end : ends) {
        const int e = g.IndexOf(end);
        targets.push_back(e != BoardGraph::kNone && (e == s || g.Walkable(e)) ? e : BoardGraph::kNone);
    }
    std::vector<int> wanted;
    for (int t : targets)
        if (t != BoardGraph::kNone) wanted.push_back(t);
    if (wanted.empty()) return {-1, {}};
    finder.Search(g, s, wanted);
    // The order of ends decides, not the distance: a far end listed first wins over a near one
    // listed later.
    for (size_t k = 0; k < targets.size(); ++k) {
        const int e = targets[k];
        if (e == BoardGraph::kNone || !finder.Reached(e)) continue;
        Path path;
        for (int i : finder.PathTo(e)) path.emplace_back(g.CellAt(i));
        return {static_cast<int>(k), std::move(path)};
    }
    return {-1, {}};
}

bool Board::IsUnlockCharacter(const Character* character, const std::vector<Int2>& pathEnd) const {
    if (!character) return false;
    const BoardGraph& g = Graph();
    // Gives the node of a cell that exists and is no obstacle, otherwise kNone. This is looser
    // than Walkable, which is tested separately for the ends below.
    auto freeAt = [&g](Int2 p) {
        const int i = g.IndexOf(p);
        if (i == BoardGraph::kNone) return BoardGraph::kNone;
        const SmallCell* cell = g.CellAt(i);
        return cell && !cell->IsObstacle() ? i : BoardGraph::kNone;
    };
    // The search starts from the free cells around the passenger, not from its own. A passenger
    // boxed in on four sides is therefore never unlocked, whatever the ends are.
    std::vector<int> starts;
    for (Int2 step : {kUp, kDown, kLeft, kRight})
        if (int i = freeAt(character->Position() + step); i != BoardGraph::kNone) starts.push_back(i);
    if (starts.empty()) return false;
    std::vector<int> ends;
    for (Int2 p : pathEnd)
        if (int i = freeAt(p); i != BoardGraph::kNone) ends.push_back(i);
    // One search per neighbour answers every pair of that neighbour with an end cell.
    for (int s : starts) {
        // An end that is free but not walkable still counts when it is the start itself, so the
        // list is made anew for each start.
        std::vector<int> reachable;
        for (int e : ends)
            if (e == s || g.Walkable(e)) reachable.push_back(e);
        if (reachable.empty()) continue;
        finder.Search(g, s, reachable);
        for (int e : reachable)
            if (finder.Reached(e)) return true;
    }
    return false;
}

void Board::UnlockCharacterMystic(const std::vector<Int2>& pathEnd, const Train* train, int& index) {
    // The hidden passengers are collected before any is revealed, so nothing that SetUnlock sets
    // off can disturb the walk over the colour lists.
    std::vector<Ref<GamePlay::CharacterMystic>> hidden;
    for (const auto& [color, list] : characters)
        for (const auto& ref : list)
            if (auto* mystic = dynamic_cast<GamePlay::CharacterMystic*>(ref.get()); mystic && !mystic->IsUnlock())
                hidden.emplace_back(mystic);
    for (const auto& ref : hidden) {
        GamePlay::CharacterMystic* mystic = ref.get();
        // The lock is tested again because an earlier reveal in this loop may have changed it, and
        // the walk is searched on the board as it stands now.
        if (mystic && !mystic->IsUnlock() && IsUnlockCharacter(mystic, pathEnd)) mystic->SetUnlock(train, index);
    }
}

void Board::CheckCellPortal() {
    // A portal can be entered under several positions; listing it once keeps CheckMove from
    // running twice for it. Moving starts after the walk over the map has ended.
    std::vector<Ref<BigCellPortal>> portals;
    for (const auto& [pos, ref] : parentBigCell)
        if (auto* portal = dynamic_cast<BigCellPortal*>(ref.get()); portal && !Holds(portals, portal))
            portals.emplace_back(portal);
    for (const auto& portal : portals)
        if (portal) portal->CheckMove();
}

// An ice cell entered under several positions is returned once per position; SetUnlockBigCellIce
// in BoardController drops the repeats.
std::vector<BigCellIce*> Board::GetBigCellBoard() const {
    std::vector<BigCellIce*> out;
    for (const auto& [pos, ref] : parentBigCell)
        if (auto* ice = dynamic_cast<BigCellIce*>(ref.get()); ice && ice->IsLock()) out.push_back(ice);
    return out;
}

bool Board::CheckTrainInBorderRail(Int2 pos) const { return borderRails.contains(pos); }

const PosEnd* Board::GetVector2IntsSmallCell2(Int2 pos) const {
    const Ref<BigCell>* rail = borderRails.find(pos);
    if (!rail || !rail->get()) return nullptr;
    // The table is keyed by the rail cell, not by its position, hence the two lookups. The pointer
    // returned is good until LoadSmallNeighborsBorderRail2 rebuilds the table.
    return smallCellNeighborsRails2.find(*rail);
}

// ---- Derivation. ----

void Board::LoadCharacter() {
    // Authoring is over once the derivation runs: the index reads the final cells and parents.
    graph.Invalidate();
    characters.clear();
    for (const auto& [p, ref] : cellsBoard) {
        SmallCell* cell = ref.get();
        if (!cell) continue;
        auto* character = cell->FindOnCell<Character>();
        if (!character) continue;
        CharacterList& list = characters[character->ColorType()];
        // A passenger found from more than one small cell is filed once and belongs to the first
        // of them in insertion order.
        if (Holds(list, character)) continue;
        character->SetCellCharacter(cell, p, this);
        list.emplace_back(character);
    }
    // The order matters: the second step reads the touching cells that this one stores, and the
    // last step needs the board and cell set on the passengers above.
    LoadSmallNeighborsBorderRail();
    LoadSmallNeighborsBorderRail2();
    UploadNeighborsInBoard();
    UpdateAllCharacterNeighbors();
}

std::vector<CellBase*> Board::GetCellBorderBoard(Int2 pos) const {
    const Ref<BigCell>* rail = borderRails.find(pos);
    if (!rail || !rail->get()) return {};
    std::vector<CellBase*> out;
    for (Int2 step : {kRight, kLeft, kUp, kDown}) {
        const Ref<BigCell>* cell = parentBigCell.find(pos + step);
        // Big cells without small cells are left out, since nobody could board from them.
        if (cell && cell->get() && !(*cell)->NodeChildren().empty()) out.push_back(cell->get());
    }
    return out;
}

void Board::LoadSmallNeighborsBorderRail() {
    smallCellNeighborsRails.clear();
    for (const auto& [key, ref] : borderRails) {
        BigCell* rail = ref.get();
        if (!rail) continue;
        std::vector<Ref<SmallCell>> touching;
        for (CellBase* big : GetCellBorderBoard(rail->NodeCurrent())) {
            if (!big || big->NodeChildren().empty()) continue;
            const int n = big->NodeChildrenSize();
            // The offset points from the big cell to the rail and selects the edge of small cells
            // facing it. A rail at (4, 2) beside a big cell at (5, 2) gives (-1, 0), so the cells
            // with local x 0 match. To the right, with n = 3, it would be those with local x 2. An
            // offset other than a single step matches nothing.
            const Int2 d = rail->NodeCurrent() - big->NodeCurrent();
            for (const auto& childRef : big->NodeChildren()) {
                const SmallCell* s = childRef.get();
                if (!s) continue;
                const Int2 local = s->NodeCurrent();
                const bool edge = (d == kLeft && local.x == 0) || (d == kRight && local.x == n - 1) ||
                                  (d == kUp && local.y == n - 1) || (d == kDown && local.y == 0);
                if (edge) touching.push_back(childRef);
            }
        }
        // A rail that nothing touches still gets an entry, with an empty list.
        smallCellNeighborsRails.set(ref, std::move(touching));
    }
}

BigCell* Board::GetPreviousCell(Int2 currentPos, MoveDirection moveDir) const {
    const Int2 q = currentPos + ToVector2Int(moveDir);
    // A known position whose cell is gone gives null without a log line; the error below is for
    // positions that were never entered.
    if (const Ref<BigCell>* rail = borderRails.find(q)) return rail->get();
    platform::Log::Error("Null: " + currentPos.ToString() + " --- " + ToString(moveDir) + " --- " + q.ToString());
    return nullptr;
}

std::vector<SmallCell*> Board::GetPreviousCell(const BigCellExit* exit) const {
    std::vector<SmallCell*> out;
    if (!exit) return out;
    const Int2 dir = ToVector2Int(exit->Direction());
    for (const auto& childRef : exit->NodeChildren()) {
        const auto [found, p] = GetCellPosition(childRef.get());
        if (!found) continue;
        SmallCell* behind = GetSmallCell(p - dir);
        // Cells of the exit itself are skipped, so a deep exit yields just what lies behind its
        // last row. With direction (0, 1) and children at y 4 and 5, the one at 5 finds its
        // sibling at 4 and is dropped, while the one at 4 gives y 3.
        if (behind && !Holds(exit->NodeChildren(), static_cast<const SmallCell*>(behind))) out.push_back(behind);
    }
    return out;
}

std::vector<Int2> Board::ConvertVector2IntToCell(const std::vector<SmallCell*>& smallCells) const {
    std::vector<Int2> out;
    for (const SmallCell* cell : smallCells) {
        const auto [found, p] = GetCellPosition(cell);
        // Keeps the first appearance of a position, so the order of the input carries over to the
        // result.
        if (found && std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
    }
    return out;
}

BigCell* Board::GetBigCellDirection(const BigCellExit* exit) {
    if (!exit) return nullptr;
    CellBase* link = nullptr;
    switch (exit->Direction()) {
        case MoveDirection::Up: link = exit->NodeUp(); break;
        case MoveDirection::Down: link = exit->NodeDown(); break;
        case MoveDirection::Left: link = exit->NodeLeft(); break;
        case MoveDirection::Right: link = exit->NodeRight(); break;
    }
    // Gives null both for a missing link and for a link to something that is not a BigCell.
    return dynamic_cast<BigCell*>(link);
}

void Board::LoadSmallNeighborsBorderRail2() {
    std::vector<Ref<BigCellExit>> exits;
    for (const auto& [pos, ref] : parentBigCell)
        if (auto* exit = dynamic_cast<BigCellExit*>(ref.get()); exit && !Holds(exits, exit)) exits.emplace_back(exit);

    bigCellExits.clear();
    // Keyed by the cell the exit links to; BoardController::Start collects these keys as its
    // target positions.
    for (const auto& exit : exits)
        if (BigCell* target = GetBigCellDirection(exit.get())) bigCellExits.set(target->NodeCurrent(), exit);

    smallCellNeighborsRails2.clear();
    for (const auto& exitRef : exits) {
        BigCellExit* exit = exitRef.get();
        if (!exit) continue;
        // The rail is found by stepping one cell from the exit's position, not through the link
        // used above.
        BigCell* rail = GetPreviousCell(exit->NodeCurrent(), exit->Direction());
        if (!rail) continue;  // the level breaks the exit's precondition; the loader refuses such levels
        PosEnd fresh;
        // posExit takes the small cells that touch the rail, posEnds the cells just behind the
        // exit where a walk ends.
        if (const auto* touching = smallCellNeighborsRails.find(Ref<BigCell>(rail))) {
            std::vector<SmallCell*> cells;
            for (const auto& c : *touching) cells.push_back(c.get());
            fresh.posExit = ConvertVector2IntToCell(cells);
        }
        fresh.posEnds = ConvertVector2IntToCell(GetPreviousCell(exit));
        PosEnd* stored = smallCellNeighborsRails2.find(Ref<BigCell>(rail));
        if (!stored) {
            smallCellNeighborsRails2.set(rail, std::move(fresh));
            continue;
        }
        // Two exits face this rail cell: one PosEnd holds both.
        for (Int2 p : fresh.posEnds)
            if (std::find(stored->posEnds.begin(), stored->posEnds.end(), p) == stored->posEnds.end())
                stored->posEnds.push_back(p);
        for (Int2 p : fresh.posExit)
            if (std::find(stored->posExit.begin(), stored->posExit.end(), p) == stored->posExit.end())
                stored->posExit.push_back(p);
    }
}

void Board::UploadNeighborsInBoard() {
    if (cellsBoard.empty()) return;
    for (const auto& [p, ref] : cellsBoard) {
        SmallCell* cell = ref.get();
        // Exit cells get no neighbours here, and the test below also keeps them out of the lists
        // of others.
        if (!cell || IsExit(cell)) continue;
        std::vector<CellBase*> next;
        for (Int2 step : {kUp, kDown, kLeft, kRight}) {
            SmallCell* n = GetSmallCell(p + step);
            if (n && !IsExit(n)) next.push_back(n);
        }
        cell->UploadNeighborsInBoard(next);
    }
}

void Board::UpdateAllCharacterNeighbors() {
    if (cellsBoard.empty()) return;
    // Two passes are needed: this map must know where all passengers of the board stand before
    // anyone's neighbours can be looked up.
    std::unordered_map<Int2, Ref<Character>> at;
    for (const auto& [color, list] : characters)
        for (const auto& ref : list) {
            Character* c = ref.get();
            if (!c || c->BoardCharacter() != this || !c->CellCharacter()) continue;
            // The passenger's own position is used when the board knows it; otherwise the position
            // comes from its cell.
            if (cellsBoard.contains(c->Position())) {
                at[c->Position()] = ref;
            } else if (auto [found, p] = GetCellPosition(c->CellCharacter()); found) {
                at[p] = ref;
            }
        }
    for (const auto& [color, list] : characters)
        for (const auto& ref : list) {
            Character* c = ref.get();
            if (!c) continue;
            if (c->BoardCharacter() != this || !c->CellCharacter()) {
                // An empty list clears neighbours left from before for a passenger that has no
                // cell or belongs to another board.
                c->UpdateCharacterNeighbors({});
                continue;
            }
            auto [found, p] = GetCellPosition(c->CellCharacter());
            if (!found) p = c->Position();
            std::vector<Character*> same;
            for (Int2 step : {kUp, kDown, kLeft, kRight}) {
                const SmallCell* cell = GetSmallCell(p + step);
                if (!cell || IsExit(cell)) continue;
                auto it = at.find(p + step);
                Character* n = it == at.end() ? nullptr : it->second.get();
                // Neighbours must share the colour: a red passenger at (2, 3) with a red one at
                // (2, 4) and a blue one at (1, 3) gets just the one at (2, 4).
                if (n && n->BoardCharacter() == this && n->ColorType() == c->ColorType()) same.push_back(n);
            }
            c->UpdateCharacterNeighbors(same);
        }
}

}  // namespace Game::Scripts::Grid
