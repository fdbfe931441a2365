#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ScriptPlayer.h"
#include "platform/core/World.h"
#include "platform/services/ServiceJournal.h"

/// One headless play of a level of the level list, from a fresh in-memory save (the player's
/// progress is never touched), seeded, its first frame run: what a scripted play and the solver
/// start from.
class LevelRun {
public:
    /// Null, with `error` saying why, when the list has no entry `level` (from 1) or it was left out.
    static std::unique_ptr<LevelRun> Start(int level, uint64_t seed, int maxFrames, std::string& error);

    int level() const { return level_; }
    platform::World& world() { return world_; }
    ScriptPlayer& player() { return player_; }
    const ScriptPlayer& player() const { return player_; }
    std::string Dump() const { return player_.Dump(level_, journal_); }

private:
    LevelRun(int level, int maxFrames) : level_(level), player_(world_, maxFrames) {}

    int level_;
    platform::World world_;
    platform::ServiceJournal journal_;  // listens to world_, so made after it
    ScriptPlayer player_;
};
