#pragma once
#include <vector>

#include "_Game/Scripts/ColorType.h"
#include "_Game/Scripts/Grid/BigCell.h"
#include "_Game/Scripts/MoveDirection.h"
#include "platform/core/Prefab.h"
#include "platform/tween/Sequence.h"

namespace platform {
class Transform;
}
namespace Game::Scripts::Component {
class CountBlock;
}

namespace Game::Scripts::GamePlay {
class Character;
}

namespace Game::Scripts::Grid {

class Board;

/// A passenger portal: a board cell that releases groups of passengers from a queue of colours
/// into its own small cells, and slides each group into the big cell it faces once that cell is
/// empty. Its cells are never walkable, so a group waits there until it has slid over.
class BigCellPortal : public BigCell {
public:
    MoveDirection Direction() const { return moveDirection; }
    /// The groups still to come, front first.
    const std::vector<ColorType>& Colors() const { return colors; }
    /// Authoring: facing, queue, model and counter, and the passenger template.
    void Author(MoveDirection direction, std::vector<ColorType> queue);
    void SetParts(platform::Transform* model, Scripts::Component::CountBlock* counter);
    void SetCharacter(platform::Prefab passenger) { character = std::move(passenger); }
    platform::Transform* Visual() const;
    Scripts::Component::CountBlock* CountBlock() const;
    Board* BoardPortal() const;
    /// The group waiting in the portal (or sliding out of it).
    const std::vector<platform::Ref<GamePlay::Character>>& CharactersPortal() const {
        return charactersPortal;
    }
    /// A group is sliding over.
    bool IsRun() const { return _isRun; }

    /// Finds its board, shows the queue length, releases the first group and tries a slide.
    void Start() override;
    /// Releases the next group of the queue into the portal's own small cells.
    void SpawnCharacter();
    /// Slides the waiting group into the facing big cell when it is empty. Its board asks again
    /// after passengers have left for a train.
    void CheckMove();
    /// The facing big cell when none of its small cells holds a passenger or a wooden box; else null.
    BigCell* IsCheckSlot() const;
    /// The facing big cell, whatever it holds.
    BigCell* GetBigCellNeighbours() const;
    /// Turns the model to the facing side.
    void SetDirection();

private:
    void OnSlideDone();

    platform::Ref<platform::Transform> visual;
    MoveDirection moveDirection = MoveDirection::Left;
    std::vector<ColorType> colors;
    platform::Ref<Scripts::Component::CountBlock> countBlock;
    platform::Prefab character;
    platform::Ref<Board> board;
    std::vector<platform::Ref<GamePlay::Character>> charactersPortal;
    platform::Sequence _sequence;
    bool _isRun = false;
};

}  // namespace Game::Scripts::Grid
