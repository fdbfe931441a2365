/*
 * Adapts the shared car behaviour for the head: its arrows and its passenger counter both depend
 * on the lock.
 */
#include "_Game/Scripts/TrainHead.h"

#include <string>

#include "_Game/Scripts/Component/RailVisual.h"
#include "_Game/Scripts/Train.h"
#include "platform/core/GameObject.h"
#include "platform/render/WorldText.h"

namespace Game::Scripts {

void TrainHead::SetUnlock() {
    TrainSegment::SetUnlock();
    // Shows the text last written by UpdateUser, which writes it even while the head is locked.
    if (auto* counter = countCharacter.get()) counter->gameObject().SetActive(true);
}

void TrainHead::ShowArrowDirection() {
    auto* arrows = RailVisual();
    if (!arrows) return;
    const Train* train = ParentTrain();
    const bool isActive = train && !train->IsMoving && !IsLock();
    arrows->ShowArrowDirection(this, Direction(), isActive, true);
}

void TrainHead::UpdateUser(int count) {
    auto* counter = countCharacter.get();
    if (!counter) return;
    counter->setText(std::to_string(count));
    // A count of 3 on a locked head is stored but stays hidden.
    counter->gameObject().SetActive(!IsLock() && count > 0);
}

}  // namespace Game::Scripts
