/*
 * Keeps a frozen cell's count, its ice object and its visible counter in step, with SetCountUnlock
 * as the way to change all three.
 */
#include "_Game/Scripts/Grid/BigCellIce.h"

#include "_Game/Scripts/Component/CountBlock.h"
#include "platform/core/GameObject.h"

namespace Game::Scripts::Grid {

void BigCellIce::SetCountUnlock(int value) {
    countUnlock = value;
    if (value <= 0) SetUnlock();
    ShowCount();
}

// This touches the picture alone. IsLock reads countUnlock, so with a count of 3 the passengers
// stay locked even after this call.
void BigCellIce::SetUnlock() {
    if (auto* ice = objIce.get()) ice->SetActive(false);
}

void BigCellIce::Start() { ShowCount(); }

void BigCellIce::ShowCount() {
    if (auto* counter = countBlockComponent.get()) counter->_countBlock = countUnlock;
}

void BigCellIce::SetParts(platform::GameObject* ice, Scripts::Component::CountBlock* counter) {
    objIce = ice;
    countBlockComponent = counter;
}

platform::GameObject* BigCellIce::ObjIce() const { return objIce.get(); }
Scripts::Component::CountBlock* BigCellIce::CountBlock() const { return countBlockComponent.get(); }

}  // namespace Game::Scripts::Grid
