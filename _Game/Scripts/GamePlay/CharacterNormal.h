#pragma once
#include "_Game/Scripts/GamePlay/Character.h"

namespace Game::Scripts::GamePlay {

/// A plain passenger, shown in its colour from the start (also the kind a portal releases).
class CharacterNormal : public Character {};

}  // namespace Game::Scripts::GamePlay
