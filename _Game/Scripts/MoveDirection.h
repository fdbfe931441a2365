#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "_Varno/DataScripts/EnumTable.h"
#include "platform/math/Int2.h"

namespace Game::Scripts {

/// The four grid directions; grid y runs along world Z.
enum class MoveDirection : int32_t {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
};

/// Authored names, as written in level files.
inline constexpr std::array<Varno::DataScripts::EnumEntry<MoveDirection>, 4> kMoveDirectionNames{{
    {"Up", MoveDirection::Up},
    {"Down", MoveDirection::Down},
    {"Left", MoveDirection::Left},
    {"Right", MoveDirection::Right},
}};

inline std::string ToString(MoveDirection value) {
    return Varno::DataScripts::EnumName(kMoveDirectionNames, value);
}

/// The grid step of a direction; a value outside the four gives (0, 0).
constexpr platform::Int2 ToVec(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Up: return {0, 1};
        case MoveDirection::Down: return {0, -1};
        case MoveDirection::Left: return {-1, 0};
        case MoveDirection::Right: return {1, 0};
    }
    return {0, 0};
}

}  // namespace Game::Scripts
