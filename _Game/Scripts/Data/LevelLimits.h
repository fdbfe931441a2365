#pragma once
#include <cstddef>
#include <cstdint>

namespace Game::Scripts::Data {

/// What an authored level may ask for: ranges no designer comes near, which keep every count the
/// game makes from them inside an int and a level's load and build to a fraction of a second and
/// some tens of MB. assets/levels/README.md lists them; a value outside is refused at load.
class LevelLimits {
public:
    LevelLimits() = delete;

    static constexpr float kMaxMinutes = 60;      ///< ConfigTime
    static constexpr float kMaxBodyLimit = 10000;  ///< ConfigBody
    static constexpr float kMinCellSize = 0.01f;
    static constexpr float kMaxCellSize = 100;
    /// Cells along either side of the map.
    static constexpr int32_t kMaxMapSide = 64;
    /// A train's configCountBody and seats (a train takes at most 64 × 64 passengers).
    static constexpr int32_t kMaxBodies = 64;
    static constexpr int32_t kMaxSeats = 64;
    /// A train's ice lock and an ice cell's count.
    static constexpr int32_t kMaxCount = 10000;
    /// Small cells along each side of a board cell.
    static constexpr int32_t kMaxSmallCells = 8;
    /// Small cells of all the boards of a level together: each is an object with its floor.
    static constexpr int64_t kMaxLevelSmallCells = 16384;
    /// Colours in the queue of a passenger portal or a portal train.
    static constexpr std::size_t kMaxQueue = 100;
    static constexpr std::size_t kMaxCheckpoints = 64;
    /// Entries of the level list read.
    static constexpr std::size_t kMaxLevels = 1000;
    /// Mistakes listed for one file; a file of a million bad cells needs no million lines.
    static constexpr std::size_t kMaxErrors = 50;
};

}  // namespace Game::Scripts::Data
