#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/math/Int2.h"

class ScriptPlayer;

/// Searches the drags that win a level, on the game's own headless play: every drag is a few
/// lines of a play script, played through the pointer like any script, and after each the play
/// runs until nothing moves. The search goes breadth first, one drag more per round, so the first
/// round that wins gives the fewest drags; each round's states are counted once.
///
/// Two states are the same when their snapshots are (LevelSnapshot: trains, cells, seats, boards,
/// counters, result). The clock is not in the snapshot, because at rest nothing but the timer
/// changes with time and a later arrival only has less of it: a state reached again is searched
/// again only when it comes with more time left (fewer frames played). Lost plays are dead ends, so a
/// search that runs out of states has shown the level cannot be won within its time and body limit.
///
/// The game's state lives in its objects and cannot be copied, so a state is reached by playing its
/// drags from a fresh start (replay), or the process standing at a state forks, and the copy plays
/// only the new drag (fork: the round walks the tree of its states' drag sequences, each sequence
/// shared by the states below it played once). Both play the same frames; fork is the default.
class LevelSolver {
public:
    /// Press on one end of a train, move to the neighbouring rail cell, release.
    struct Drag {
        platform::Int2 from, to;
        /// The script lines of the drag.
        std::string Script() const;
        bool operator==(const Drag&) const = default;
        bool operator<(const Drag& o) const {
            return std::tie(from.x, from.y, to.x, to.y) < std::tie(o.from.x, o.from.y, o.to.x, o.to.y);
        }
    };

    struct Options {
        /// Rounds at most; a level not won in as many drags is not proven either way.
        int maxDrags = 12;
        /// Minimum-length solutions are counted up to this many.
        int64_t solutionBound = 1000;
        bool fork = true;
        /// Fork: copies playing a state's drags at once.
        int jobs = 1;
        uint64_t seed = 0;
    };

    struct Result {
        /// Won (true), shown unwinnable (false) or not proven within maxDrags (none).
        std::optional<bool> winnable;
        int minDrags = -1;
        int64_t solutions = 0;
        /// Distinct states seen, the start and lost ones included.
        int64_t states = 0;
        double seconds = 0;
        /// A winning sequence of minDrags drags, and the script that plays it.
        std::vector<Drag> drags;
        std::string script;
        /// One JSON line: winnable, minDrags, solutions, solutionBound, states, seconds.
        std::string Json(const Options& options) const;
        /// The script with a first line that says what it is: "# <title>: the fewest drags …".
        std::string ScriptFile(const std::string& title) const;
    };

    /// Solves level `level` of the loaded level list. False, with `error` saying why, when it
    /// cannot be played, the play of a state fails, or a solution found does not win when replayed.
    static bool Solve(int level, const Options& options, Result& result, std::string& error);

    /// Plays script lines (a drag, a whole sequence) and runs on until nothing moves.
    static bool Play(ScriptPlayer& player, const std::string& text, std::string& error);
    /// The drags the play offers now: each end of each train that is neither cleared nor
    /// ice-locked, towards each free rail cell beside it.
    static std::vector<Drag> DragsOf(const ScriptPlayer& player);
    /// The script that plays a whole sequence, after what the level start needs (closing the
    /// feature popup of a level that brings one).
    static std::string ScriptOf(int level, const std::vector<Drag>& drags);
};
