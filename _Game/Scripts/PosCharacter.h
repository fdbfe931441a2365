#pragma once
#include "platform/core/Component.h"

namespace Game::Scripts {

/// One seat of a body car. A seat is used once: both flags only ever go from false to true.
class PosCharacter : public platform::Component {
public:
    /// The seat is reserved for a passenger.
    bool IsHasCharacter = false;
    /// Its passenger has landed in it.
    bool IsCharacterDone = false;
};

}  // namespace Game::Scripts
