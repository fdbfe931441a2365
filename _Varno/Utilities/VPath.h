#pragma once

namespace Varno::Utilities {

/// Asset names of the authored configuration; each equals its type's name.
class VPath {
public:
    static constexpr const char* GameConfig = "GameConfig";
    static constexpr const char* GameData = "GameData";
    static constexpr const char* DataSoundTable = "SoundTable";
    static constexpr const char* DataPoolTable = "PoolTable";
};

}  // namespace Varno::Utilities
