/*
 * Switches a passenger's renderer between a hidden look and its real colour. The base class stores
 * colorType from the beginning; SetUnlock later uses it for the reveal.
 */
#include "_Game/Scripts/GamePlay/CharacterMystic.h"

#include "_Game/Scripts/Data/DataColor.h"
#include "_Game/Scripts/Train.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Game::Scripts::GamePlay {

void CharacterMystic::Start() {
    if (auto* renderer = meshRenderer.get()) {
        renderer->setMaterial(Data::DataColor::Instance().MaterialMystic());
        renderer->setArt("figure-hidden");
    }
}

void CharacterMystic::SetCellCharacter(Grid::SmallCell* cell, platform::Int2 pos, Grid::Board* board) {
    Character::SetCellCharacter(cell, pos, board);
    LoadMaterial();
}

void CharacterMystic::LoadMaterial() {
    if (auto* renderer = meshRenderer.get())
        renderer->setMaterial(Data::DataColor::Instance().GetMaterialMysticEditor(colorType));
}

// The flag is set before the renderer is looked up, so a passenger without one still unlocks and
// counts. A null train reveals the colour without counting, and a repeated call changes neither
// look nor count.
void CharacterMystic::SetUnlock(const Train* train, int& count) {
    if (_isUnlock) return;
    _isUnlock = true;
    if (auto* renderer = meshRenderer.get()) {
        renderer->setMaterial(Data::DataColor::Instance().GetMaterial(colorType));
        renderer->setArt("figure");
    }
    if (train && train->ColorType() == colorType) ++count;
}

}  // namespace Game::Scripts::GamePlay
