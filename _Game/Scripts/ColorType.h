#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "_Varno/DataScripts/EnumTable.h"

namespace Game::Scripts {

/// The colours shared by trains and passengers.
enum class ColorType : int32_t {
    None = 0,
    Blue = 1,
    Red = 2,
    Purple = 3,
    Yellow = 4,
    Green = 5,
};

/// Authored names, as written in level files.
inline constexpr std::array<Varno::DataScripts::EnumEntry<ColorType>, 6> kColorTypeNames{{
    {"None", ColorType::None},
    {"Blue", ColorType::Blue},
    {"Red", ColorType::Red},
    {"Purple", ColorType::Purple},
    {"Yellow", ColorType::Yellow},
    {"Green", ColorType::Green},
}};

inline std::string ToString(ColorType value) { return Varno::DataScripts::EnumName(kColorTypeNames, value); }

}  // namespace Game::Scripts
