#pragma once
#include "_Game/Scripts/GamePlay/Character.h"

namespace Game::Scripts {
class Train;
}

namespace Game::Scripts::GamePlay {

/// A hidden passenger: it shows the hidden look until a route to a train reaches it, and boarding
/// passes it by until then.
class CharacterMystic : public Character {
public:
    bool IsUnlock() const { return _isUnlock; }
    /// The hidden look.
    void Start() override;
    /// The three fields, then the authoring look of its colour.
    void SetCellCharacter(Grid::SmallCell* cell, platform::Int2 pos, Grid::Board* board) override;
    using Character::SetCellCharacter;
    void LoadMaterial() override;
    /// Reveals the colour once; a passenger of the train's colour adds 1 to count.
    void SetUnlock(const Train* train, int& count);

private:
    bool _isUnlock = false;
};

}  // namespace Game::Scripts::GamePlay
