#pragma once
#include <cstdint>

namespace Game::Scripts {

/// Which end of a train leads a move: the head (Forward) or the tail (Reverse).
enum class MovementMode : int32_t {
    Forward = 0,
    Reverse = 1,
};

}  // namespace Game::Scripts
