/*
 * Checks how script text turns into a list of actions and how a refused script is reported. The
 * parsing tests hand PlayScript::Parse a whole script as one string together with a file name,
 * then compare the parsed actions or the error text. A result that tests false means failure, and
 * the message begins with the file name, followed by the line number when one line is at fault.
 * Nothing is played here: cells, pixels and frame counts are compared as plain values.
 */
#include "PlayScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = PlayAction::Kind;
using Where = PlayAction::Where;

// Builds the expected value of an action that has a place. Fields not set here, such as the name
// and the frame count, keep the defaults of PlayAction.
PlayAction Act(Kind kind, Where where, float x, float y, int line) {
    PlayAction a;
    a.kind = kind;
    a.where = where;
    a.x = x;
    a.y = y;
    a.line = line;
    return a;
}

TEST(PlayScript, ActionsCommentsAndBlankLines) {
    std::string error;
    auto s = PlayScript::Parse(
        "# drag the blue train up\n"
        "press cell 1 1   # its head\n"
        "\n"
        "  move   cell 1 -2\n"
        "move screen 540.5 960\n"
        "release\n"
        "release screen 10 20\n"
        "wait 30\n"
        "wait 1.5s\n"
        "wait 0\n"
        "wait idle",
        "a.script", error);
    ASSERT_TRUE(s) << error;
    PlayAction frames;
    frames.kind = Kind::WaitFrames;
    frames.frames = 30;
    frames.line = 8;
    PlayAction seconds;
    seconds.kind = Kind::WaitSeconds;
    seconds.seconds = 1.5f;
    // A wait in seconds also carries its length in frames, at 60 frames a second: 1.5 · 60 = 90.
    seconds.frames = 90;
    seconds.line = 9;
    // A wait of 0 frames stays in the list as an action of its own instead of being dropped; its
    // frame count is the default.
    PlayAction none;
    none.kind = Kind::WaitFrames;
    none.line = 10;
    PlayAction idle;
    idle.kind = Kind::WaitIdle;
    idle.line = 11;
    EXPECT_EQ(s->actions, (std::vector<PlayAction>{
                              Act(Kind::Press, Where::Cell, 1, 1, 2),
                              Act(Kind::Move, Where::Cell, 1, -2, 4),
                              Act(Kind::Move, Where::Screen, 540.5f, 960, 5),
                              Act(Kind::Release, Where::Pointer, 0, 0, 6),
                              Act(Kind::Release, Where::Screen, 10, 20, 7),
                              frames,
                              seconds,
                              none,
                              idle,
                          }));
}

TEST(PlayScript, ButtonsAndWaitsForScenesAndObjectsAreByName) {
    std::string error;
    auto s = PlayScript::Parse("wait for scene GamePlay\nwait for BtnNextLevel\npress button BtnNextLevel\nrelease\n",
                               "a.script", error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->actions.size(), 4u);
    EXPECT_EQ(s->actions[0].kind, Kind::WaitForScene);
    EXPECT_EQ(s->actions[0].name, "GamePlay");
    EXPECT_EQ(s->actions[1].kind, Kind::WaitForObject);
    EXPECT_EQ(s->actions[1].name, "BtnNextLevel");
    EXPECT_EQ(s->actions[2].kind, Kind::Press);
    EXPECT_EQ(s->actions[2].where, Where::Button);
    EXPECT_EQ(s->actions[2].name, "BtnNextLevel");
    // A release without a place takes the pointer as its place, also right after a press on a
    // button.
    EXPECT_EQ(s->actions[3].where, Where::Pointer);
}

TEST(PlayScript, ABadLineIsNamedByFileAndLine) {
    struct Case {
        const char* line;
        // The start of the expected message; cases that share a message give just enough of it to
        // tell which rule refused the line.
        const char* error;
    };
    // The limits come before any narrowing to int: 40000000s would be 2400000000 frames, more than
    // the 2147483647 an int holds.
    for (const Case& c : {
             Case{"jump cell 1 1", "b.script:2: unknown action \"jump\"; a line is press, move, release or wait"},
             Case{"press 1 1", "b.script:2: press needs \"cell X Y\" (a level cell), \"screen X Y\" (pixels) or "
                               "\"button NAME\" (a UI object)"},
             Case{"press button", "b.script:2: press needs"},
             Case{"wait for", "b.script:2: wait for needs \"scene NAME\" or the NAME of an object"},
             Case{"wait for scene", "b.script:2: wait for needs"},
             Case{"wait for a b", "b.script:2: wait for needs"},
             Case{"press cell 1", "b.script:2: press needs"},
             Case{"move cell 1.5 2", "b.script:2: a cell is two whole numbers from -1000 to 1000, not \"1.5 2\""},
             Case{"move screen x 2",
                  "b.script:2: a screen point is two numbers of pixels from -100000 to 100000, not \"x 2\""},
             // Numbers past what a frame count or a cell holds on its way through the game.
             Case{"press cell 2147483647 0", "b.script:2: a cell is two whole numbers from -1000 to 1000"},
             Case{"press cell 0 -1001", "b.script:2: a cell is two whole numbers from -1000 to 1000"},
             Case{"press screen 1e38 0", "b.script:2: a screen point is two numbers of pixels from -100000"},
             Case{"wait 40000000s", "b.script:2: wait takes at most 35791394s"},
             Case{"wait 2147483648", "b.script:2: wait takes a whole number of frames (30, at most 2147483647)"},
             Case{"release cell 1 1 1", "b.script:2: release needs"},
             Case{"wait", "b.script:2: wait takes a whole number of frames (30, at most 2147483647), seconds (1.5s) or idle"},
             Case{"wait -3", "b.script:2: wait takes a whole number"},
             Case{"wait 2.5", "b.script:2: wait takes a whole number"},
             Case{"wait -1s", "b.script:2: wait takes seconds like 1.5s"},
             Case{"wait 1 2", "b.script:2: wait takes a whole number"},
         }) {
        SCOPED_TRACE(c.line);
        std::string error;
        EXPECT_FALSE(PlayScript::Parse(std::string("wait 1\n") + c.line + "\nwait 1\n", "b.script", error));
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix check.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

// The limits themselves are allowed; the cases above show that one cell or one frame more is
// refused.
TEST(PlayScript, TheLargestNumbersAreTakenAsWritten) {
    std::string error;
    auto s = PlayScript::Parse("press cell -1000 1000\nmove screen 100000 -100000\nwait 2147483647\nwait 35791394s\n",
                               "c.script", error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->actions.size(), 4u);
    EXPECT_EQ(s->actions[0].x, -1000);
    EXPECT_EQ(s->actions[0].y, 1000);
    EXPECT_EQ(s->actions[1].x, 100000);
    EXPECT_EQ(s->actions[2].frames, 2147483647);
    // 35791394 · 60 is 2147483640, just under the largest int. A float holds whole numbers of this
    // size only in steps of 4, so the check leaves room for rounding instead of asking for the
    // exact count.
    EXPECT_GT(s->actions[3].frames, 2147483000);
}

TEST(PlayScript, AFileThatCannotBeReadIsNamed) {
    std::string error;
    EXPECT_FALSE(PlayScript::Load("/nonexistent/level-1.script", error));
    // No line is at fault here, so the path is followed directly by the reason, without a number.
    EXPECT_EQ(error, "/nonexistent/level-1.script: cannot read the script");
}

}  // namespace
