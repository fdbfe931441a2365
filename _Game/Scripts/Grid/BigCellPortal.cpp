#include "_Game/Scripts/Grid/BigCellPortal.h"

#include "_Game/Scripts/GamePlay/Character.h"
#include "_Game/Scripts/Grid/Board.h"
#include "platform/core/Transform.h"
#include "_Game/Scripts/Component/CountBlock.h"

namespace Game::Scripts::Grid {

void BigCellPortal::Author(MoveDirection direction, std::vector<ColorType> queue) {
    moveDirection = direction;
    colors = std::move(queue);
}

void BigCellPortal::SetParts(platform::Transform* model, Scripts::Component::CountBlock* counter) {
    visual = model;
    countBlock = counter;
}

platform::Transform* BigCellPortal::Visual() const { return visual.get(); }

}  // namespace Game::Scripts::Grid
