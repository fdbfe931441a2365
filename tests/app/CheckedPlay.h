#pragma once
#include <string>
#include <vector>

#include "LevelRun.h"
#include "PlayInvariants.h"
#include "PlayScript.h"

namespace testing_app {

/// A scripted play of a level of the level list with the play's invariants checked after every
/// frame, the level's first included.
struct CheckedPlay {
    bool played = false;
    std::string error;
    std::string dump;
    /// The first few broken invariants, each "frame N: what broke".
    std::vector<std::string> broken;

    CheckedPlay(int level, const PlayScript& script, const std::string& file, bool untilIdle, int maxFrames = -1) {
        auto run = LevelRun::Start(level, 0, maxFrames, error);
        if (!run) return;
        Look(run->player().frames());
        run->player().SetAfterFrame([this](int frame) { Look(frame); });
        played = run->player().Perform(script, file, untilIdle, error);
        dump = run->Dump();
    }
    std::string Broken() const {
        std::string all;
        for (const std::string& b : broken) all += b + "\n";
        return all;
    }

private:
    static constexpr size_t kKept = 5;

    void Look(int frame) {
        for (const std::string& what : PlayInvariants::Check())
            if (broken.size() < kKept) broken.push_back("frame " + std::to_string(frame) + ": " + what);
    }
};

}  // namespace testing_app
