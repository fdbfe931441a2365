#pragma once
#include <string>

namespace platform {

/// Where the player's saved state lives.
class DataDirectory {
public:
    /// First that is set: `overrideDir` (the app's --data-dir), $TRAINPUZZLE_DATA_DIR,
    /// $XDG_DATA_HOME/train-puzzle, ~/.local/share/train-puzzle. Empty variables count as unset, and a
    /// relative $XDG_DATA_HOME is ignored as the XDG rules ask. Creates nothing.
    static std::string Resolve(const std::string& overrideDir = "");
};

}  // namespace platform
