#pragma once
#include <cstdint>

namespace platform {

/// Counts the changes a UI layout reads: rectangles, texts and sprites, switches, components
/// added, the hierarchy. A layout pass that finds the count where it left it (and nothing freed)
/// has nothing to do. Spare counts only cost a layout; a missed one would leave it stale.
class LayoutChanges {
public:
    static void Note() { ++count_; }
    static uint64_t count() { return count_; }

private:
    inline static uint64_t count_ = 0;
};

}  // namespace platform
