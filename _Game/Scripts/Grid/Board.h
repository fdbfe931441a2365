#pragma once
#include <utility>
#include <vector>

#include "_Game/Scripts/ColorType.h"
#include "_Game/Scripts/Grid/BoardGraph.h"
#include "_Game/Scripts/Grid/PosEnd.h"
#include "_Game/Scripts/MoveDirection.h"
#include "_Game/Scripts/OrderedMap.h"
#include "_Game/Scripts/PathFinder.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Int2.h"

namespace Game::Scripts {
class Train;
}
namespace Game::Scripts::Component {
class CheckPoint;
}
namespace Game::Scripts::GamePlay {
class Character;
}

namespace Game::Scripts::Grid {

class CellBase;
class BigCell;
class BigCellExit;
class BigCellIce;
class SmallCell;

/// A block of big cells whose small cells hold waiting passengers, with the rail cells along its
/// border and the exits through which passengers leave towards a train on such a rail cell. It
/// answers the questions of boarding, passengers and portals. Dictionaries are walked in insertion
/// order, which decides every "first".
///
/// Queries answer exactly what a plain scan and a fresh walkable set per call would; they run on an
/// index of the small cells built on first use after the cells were authored, and walks come from
/// the path finder.
class Board : public platform::Component {
public:
    using CharacterList = std::vector<platform::Ref<GamePlay::Character>>;
    using Path = std::vector<platform::Ref<SmallCell>>;

    // ---- Authored (the level builder fills them, then runs LoadCharacter). ----
    const OrderedMap<platform::Int2, platform::Ref<BigCell>>& ParentBigCell() const { return parentBigCell; }
    const OrderedMap<platform::Int2, platform::Ref<BigCell>>& BorderRails() const { return borderRails; }
    const OrderedMap<platform::Int2, platform::Ref<SmallCell>>& CellsBoard() const { return cellsBoard; }
    const std::vector<platform::Ref<Scripts::Component::CheckPoint>>& CheckPoints() const { return checkPoints; }
    platform::Int2 Origin() const { return origin; }
    void AddParentBigCell(platform::Int2 pos, BigCell* cell);
    void AddBorderRail(platform::Int2 pos, BigCell* cell);
    void AddCellBoard(platform::Int2 pos, SmallCell* cell);
    void AddCheckPoint(Scripts::Component::CheckPoint* checkPoint);
    void SetOrigin(platform::Int2 org) { origin = org; }
    void CreateCheckPoint() {}
    /// Editor-view aid; nothing in play reads it.
    bool drawGizmos = false;

    // ---- Derived (LoadCharacter writes them). ----
    const OrderedMap<ColorType, CharacterList>& Characters() const { return characters; }
    const RefMap<BigCell, std::vector<platform::Ref<SmallCell>>>& SmallCellNeighborsRails() const {
        return smallCellNeighborsRails;
    }
    const RefMap<BigCell, PosEnd>& SmallCellNeighborsRails2() const { return smallCellNeighborsRails2; }
    const OrderedMap<platform::Int2, platform::Ref<BigCellExit>>& BigCellExits() const { return bigCellExits; }

    // ---- Play. ----
    /// The stored list of a colour, or an empty one.
    const CharacterList& GetCharactersByColor(ColorType color) const;
    void AddCharacter(GamePlay::Character* character);
    /// Takes the passenger out of its colour's list; the colour goes once its list is empty.
    void RemoveCharacter(GamePlay::Character* character);
    SmallCell* GetSmallCell(platform::Int2 pos) const;
    /// The position of the first entry holding the cell; (false, (0, 0)) when none does.
    std::pair<bool, platform::Int2> GetCellPosition(const SmallCell* smallCell) const;
    /// A shortest walk from start to end over free cells outside exits and portals (start always
    /// allowed), both ends included; empty when there is none.
    Path GetPath(platform::Int2 start, platform::Int2 end) const;
    /// GetPath to each end in order until one gives a walk, in one search: the index of that end
    /// and its walk, or (-1, empty).
    std::pair<int, Path> GetPathToFirst(platform::Int2 start, const std::vector<platform::Int2>& ends) const;
    /// Some free neighbour of the passenger has a walk to one of the free end cells.
    bool IsUnlockCharacter(const GamePlay::Character* character, const std::vector<platform::Int2>& pathEnd) const;
    /// Reveals every hidden passenger that can reach one of the end cells.
    void UnlockCharacterMystic(const std::vector<platform::Int2>& pathEnd, const Train* train, int& index);
    /// Each portal cell, once, moves its waiting passengers in.
    void CheckCellPortal();
    /// The ice cells still locked, in ParentBigCell order.
    std::vector<BigCellIce*> GetBigCellBoard() const;
    bool CheckTrainInBorderRail(platform::Int2 pos) const;
    /// The end and exit cells of the border rail cell at pos; null when no exit faces it.
    const PosEnd* GetVector2IntsSmallCell2(platform::Int2 pos) const;

    // ---- Derivation: run once when the level is built. ----
    void LoadCharacter();
    void LoadSmallNeighborsBorderRail();
    void LoadSmallNeighborsBorderRail2();
    void UploadNeighborsInBoard();
    void UpdateAllCharacterNeighbors();
    /// The board's big cells beside the border rail cell at pos, (1,0), (-1,0), (0,1), (0,-1).
    std::vector<CellBase*> GetCellBorderBoard(platform::Int2 pos) const;
    /// The border rail cell one step from currentPos; logged and null when there is none.
    BigCell* GetPreviousCell(platform::Int2 currentPos, MoveDirection moveDir) const;
    /// The small cells just behind an exit, on the side away from the track.
    std::vector<SmallCell*> GetPreviousCell(const BigCellExit* exit) const;
    /// The positions of the cells, in order, without cells unknown to the board or repeats.
    std::vector<platform::Int2> ConvertVector2IntToCell(const std::vector<SmallCell*>& smallCells) const;
    /// The exit's link in its own direction.
    static BigCell* GetBigCellDirection(const BigCellExit* exit);
    static platform::Int2 ToVector2Int(MoveDirection dir) { return ToVec(dir); }

    /// The small cells as a graph, built on first use after the cells were authored.
    const BoardGraph& Graph() const;

private:
    OrderedMap<platform::Int2, platform::Ref<BigCell>> parentBigCell;
    OrderedMap<platform::Int2, platform::Ref<BigCell>> borderRails;
    OrderedMap<platform::Int2, platform::Ref<SmallCell>> cellsBoard;
    OrderedMap<ColorType, CharacterList> characters;
    RefMap<BigCell, std::vector<platform::Ref<SmallCell>>> smallCellNeighborsRails;
    RefMap<BigCell, PosEnd> smallCellNeighborsRails2;
    platform::Int2 origin;
    OrderedMap<platform::Int2, platform::Ref<BigCellExit>> bigCellExits;
    std::vector<platform::Ref<Scripts::Component::CheckPoint>> checkPoints;
    mutable BoardGraph graph;
    mutable PathFinder finder;  // the single queries' search
};

}  // namespace Game::Scripts::Grid
