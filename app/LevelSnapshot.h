#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Int2.h"

namespace Game::Scripts {
class Train;
}
namespace platform {
class JsonWriter;
}

/// The state of a level in play, as the scripted-play dump prints it and the solver compares it:
/// how the play ended, every train (cells, mode, seats, bodies, ice), every board's waiting
/// passengers and ice counters, and the level's body count. The clock is not part of it: the
/// solver weighs the time a state took separately.
struct LevelSnapshot {
    struct Train {
        std::string color;
        std::vector<platform::Int2> cells;  // head to tail
        bool forward = true;
        bool cleared = false;
        int needed = 0, bodies = 0, seats = 0, ice = 0;
    };
    struct Passenger {
        std::string color;
        platform::Int2 cell;
        bool hidden = false;
    };
    struct Ice {
        platform::Int2 cell;
        int count = 0;
    };
    struct Board {
        std::vector<Passenger> passengers;
        std::vector<Ice> ice;
    };

    /// "win", "lose" or empty while the play goes on; a loss's reason "time" or "full".
    std::string result, reason;
    std::vector<Train> trains;
    std::vector<Board> boards;
    float bodyCount = 0;

    /// The level in play now; `trains` in the order the dump lists them (cleared ones included).
    static LevelSnapshot Take(const std::vector<platform::Ref<Game::Scripts::Train>>& trains);
    /// Writes "trains", "boards" and "bodyCount" as keys of the object being written.
    void WriteState(platform::JsonWriter& w) const;
    /// One number for the whole snapshot: equal snapshots, equal hashes.
    uint64_t Hash() const;
};
