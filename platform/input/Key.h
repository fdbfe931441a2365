#pragma once
#include <cstddef>

namespace platform {

/// The keys the game and its debug tools read.
enum class Key {
    Space,
    Escape,
    Enter,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    R,
    Count,  // not a key: the number of keys
};

inline constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);

}  // namespace platform
