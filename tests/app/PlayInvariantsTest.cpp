#include "PlayInvariants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "CheckedPlay.h"
#include "LevelRun.h"
#include "_Game/Scripts/Controller/GamePlayController.h"
#include "_Game/Scripts/Data/DataLevels.h"
#include "_Game/Scripts/Data/LevelTemplate.h"
#include "_Game/Scripts/GamePlay/Character.h"
#include "_Game/Scripts/Grid/Board.h"
#include "_Game/Scripts/Grid/BoardController.h"
#include "_Game/Scripts/Grid/SmallCell.h"
#include "_Game/Scripts/PosCharacter.h"
#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Game/Scripts/Train.h"
#include "_Game/Scripts/TrainBody.h"
#include "_Game/Scripts/TrainHead.h"

namespace {

using platform::Int2;
using testing_app::CheckedPlay;

PlayScript Script(const std::string& text, const std::string& name) {
    std::string error;
    auto script = PlayScript::Parse(text, name, error);
    EXPECT_TRUE(script) << error;
    return script ? *script : PlayScript{};
}

// Each rule, broken on purpose in a level at its start, is named.
TEST(PlayInvariants, EachBrokenRuleIsNamed) {
    using Game::Scripts::RuleController::GridGlobal;
    struct Case {
        std::vector<std::string> broken;
        std::function<void(GridGlobal&)> breakIt;
    };
    auto firstWaiting = [](GridGlobal& level) {
        return level.Board()->Boards()[0]->Characters().begin()->second[0].get();
    };
    const std::vector<Case> cases = {
        {{"cell (2, 0) holds the Blue head and the Yellow head"},
         [](GridGlobal& level) { level.Trains()[1]->Head()->SnapToCell({2, 0}); }},
        {{"the body-car counter says 3, the uncleared trains have 2"},
         [](GridGlobal&) { Game::Scripts::Controller::GamePlayController::Instance()->SetCurrentCountBody(3); }},
        {{"the Blue passenger of cell (6, 14) waits, but not on its cell"},
         [&](GridGlobal& level) { firstWaiting(level)->CellCharacter()->IsCharacter = false; }},
        {{"the Blue passenger of cell (6, 14) has a seat and still waits on a board",
          "seats reserved: 0, passengers walking or seated: 1"},
         [&](GridGlobal& level) { firstWaiting(level)->HasTrain = true; }},
        {{"seats reserved: 1, passengers walking or seated: 0"},
         [](GridGlobal& level) { level.Trains()[0]->Bodies()[0]->posCharacter()[0]->IsHasCharacter = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.broken[0]);
        std::string error;
        const auto run = LevelRun::Start(3, 0, -1, error);
        ASSERT_TRUE(run) << error;
        GridGlobal* level = GridGlobal::Instance();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(PlayInvariants::Check(), std::vector<std::string>{});
        c.breakIt(*level);
        EXPECT_EQ(PlayInvariants::Check(), c.broken);
    }
}

// Drags that once left two trains on one cell: a train's end stepping into a cell that a train
// released by the portal, or another train, holds or is entering.
TEST(PlayInvariants, NoDragOrReleaseLeavesTwoTrainsOnOneCell) {
    struct Case {
        int level;
        const char* script;
    };
    const std::vector<Case> cases = {
        // Red leaves the exit; the portal releases Blue while Red's tail backs into it.
        {11, "press cell 5 0\nmove cell 5 1\nwait 10\nmove cell 6 1\nrelease\n"},
        // Red runs on left after its release; Blue, dragged right, steps into the cell Red enters.
        {6, "press cell 5 0\nwait 5\nmove cell 4 1\nwait 2\nrelease\nwait 10\npress cell 0 0\nmove cell 1 1\n"
            "wait 1\nmove cell 2 1\nwait 2\nmove cell 1 0\nmove cell 0 0\nwait 4\nrelease\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("level ") + std::to_string(c.level) + ":\n" + c.script);
        const CheckedPlay play(c.level, Script(c.script, "case"), "case", false);
        ASSERT_TRUE(play.played) << play.error;
        EXPECT_TRUE(play.broken.empty()) << play.Broken();
    }
}

/// Random presses on and around the rail cells (where the trains are), drags of a few cells in any
/// of the eight directions at finger speeds, and releases, sometimes none at the end.
std::string RandomScript(std::mt19937& rng, const std::vector<Int2>& rails) {
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
    auto cell = [](Int2 c) { return " cell " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n"; };
    std::string text;
    const int gestures = 1 + pick(4);
    for (int g = 0; g < gestures; ++g) {
        Int2 at = rails[static_cast<size_t>(pick(static_cast<int>(rails.size())))];
        if (pick(2) == 0) at = at + Int2{pick(3) - 1, pick(3) - 1};
        text += "press" + cell(at);
        for (int moves = 1 + pick(5); moves > 0; --moves) {
            if (const int wait = pick(14); wait > 0) text += "wait " + std::to_string(wait) + "\n";
            Int2 step{pick(3) - 1, pick(3) - 1};
            if (step == Int2::zero()) step = Int2{pick(2) * 2 - 1, 0};
            at = at + step;
            text += "move" + cell(at);
        }
        if (g + 1 == gestures && pick(4) == 0) break;  // the finger stays down
        if (const int wait = pick(6); wait > 0) text += "wait " + std::to_string(wait) + "\n";
        text += "release\n";
        if (const int wait = pick(30); wait > 0) text += "wait " + std::to_string(wait) + "\n";
    }
    return text;
}

// A seeded soak of random input over the shipped levels in turn, each play checked after every
// frame. The number of plays is fixed, so more levels do not make it longer.
TEST(PlayInvariants, RandomInputOnEveryShippedLevelKeepsThem) {
    constexpr int kScripts = 48;
    constexpr int kMaxFrames = 1200;
    std::mt19937 rng(21);
    const auto& levels = Game::Scripts::Data::DataLevels::Instance();
    const int total = levels.TotalLevel();
    ASSERT_GE(total, 8);
    for (int n = 0; n < std::max(kScripts, total); ++n) {
        const int level = 1 + n % total;
        const std::vector<Int2> rails = levels.GetLevel(level)->def().rails;
        ASSERT_FALSE(rails.empty());
        const std::string text = RandomScript(rng, rails);
        SCOPED_TRACE("level " + std::to_string(level) + ", script " + std::to_string(n) + ":\n" + text);
        const CheckedPlay play(level, Script(text, "soak"), "soak", false, kMaxFrames);
        ASSERT_TRUE(play.played) << play.error;
        ASSERT_TRUE(play.broken.empty()) << play.Broken();
    }
}

}  // namespace
