#include "_Game/Scripts/Grid/BigCellIce.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/WorldText.h"

namespace Game::Scripts::Grid {

void BigCellIce::SetCountUnlock(int value) {
    countUnlock = value;
    if (value <= 0) SetUnlock();
    ShowCount();
}

void BigCellIce::SetUnlock() {
    if (auto* ice = objIce.get()) ice->SetActive(false);
}

void BigCellIce::Start() { ShowCount(); }

void BigCellIce::ShowCount() {
    if (auto* counter = countBlockComponent.get()) counter->setText(std::to_string(countUnlock));
}

void BigCellIce::SetParts(platform::GameObject* ice, platform::WorldText* counter) {
    objIce = ice;
    countBlockComponent = counter;
}

platform::GameObject* BigCellIce::ObjIce() const { return objIce.get(); }
platform::WorldText* BigCellIce::CountBlock() const { return countBlockComponent.get(); }

}  // namespace Game::Scripts::Grid
