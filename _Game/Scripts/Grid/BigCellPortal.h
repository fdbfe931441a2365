#pragma once
#include <vector>

#include "_Game/Scripts/ColorType.h"
#include "_Game/Scripts/Grid/BigCell.h"
#include "_Game/Scripts/MoveDirection.h"
#include "platform/core/Prefab.h"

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
/// into the big cell it faces. Its cells are never walkable. It only holds its data for now; the
/// release comes with the portals.
class BigCellPortal : public BigCell {
public:
    MoveDirection Direction() const { return moveDirection; }
    const std::vector<ColorType>& Colors() const { return colors; }
    /// Authoring: facing, queue, model and counter.
    void Author(MoveDirection direction, std::vector<ColorType> queue);
    void SetParts(platform::Transform* model, Scripts::Component::CountBlock* counter);
    platform::Transform* Visual() const;
    /// A group is sliding over.
    bool IsRun() const { return _isRun; }
    /// Asked by its board after passengers have left for a train; the release is not built yet.
    void CheckMove() {}

private:
    platform::Ref<platform::Transform> visual;
    MoveDirection moveDirection = MoveDirection::Left;
    std::vector<ColorType> colors;
    platform::Ref<Scripts::Component::CountBlock> countBlock;
    platform::Prefab character;
    platform::Ref<Board> board;
    std::vector<platform::Ref<GamePlay::Character>> charactersPortal;
    bool _isRun = false;
};

}  // namespace Game::Scripts::Grid
