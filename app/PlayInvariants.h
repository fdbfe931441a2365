#pragma once
#include <string>
#include <vector>

/// What holds between any two frames of a play, whatever the player does: no two cars of uncleared
/// trains stand on one cell; the level's body-car counter equals the body cars of its uncleared
/// trains; every passenger is in exactly one place, waiting on its own cell (or in a portal),
/// walking to a seat, or seated, and every reserved seat belongs to one of those walking or seated.
class PlayInvariants {
public:
    /// Each rule broken by the current level and play, one line each; empty when all hold (and
    /// without a level).
    static std::vector<std::string> Check();
};
