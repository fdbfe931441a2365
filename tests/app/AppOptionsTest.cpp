/*
 * Feeds argument lists straight to AppOptions::Parse and checks its two outcomes: a filled result,
 * or an empty one with the reason left in the error string. The first test reads back given values
 * and defaults. The second runs a table of bad argument lists and looks for a given piece of text
 * in each error.
 */
#include <gtest/gtest.h>

#include "AppOptions.h"

#include <string>

namespace {

TEST(AppOptionsTest, ParsesEveryOption) {
    std::string error;
    // The combination matters as well as the values: --until-idle without --level is refused, and
    // --assets must name an existing folder, hence the real assets path.
    auto o = AppOptions::Parse({"--headless", "--frames", "90", "--seed", "42", "--data-dir", "/tmp/d",
                                "--assets", TRAINPUZZLE_ASSETS_DIR, "--log-file", "/tmp/l.log", "--level", "3", "--script",
                                "t.script", "--until-idle"},
                               error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 90);
    EXPECT_TRUE(o->seedGiven);
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->assetsDir, TRAINPUZZLE_ASSETS_DIR);
    EXPECT_EQ(o->logFile, "/tmp/l.log");
    EXPECT_EQ(o->level, 3);
    EXPECT_EQ(o->script, "t.script");
    EXPECT_TRUE(o->untilIdle);

    // The whole result is replaced, so nothing from the parse above can satisfy these checks.
    o = AppOptions::Parse({"--window", "720x1280", "--screenshot", "/tmp/s.png", "--scene", "Pathfinding"},
                          error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->windowWidth, 720);
    EXPECT_EQ(o->windowHeight, 1280);
    EXPECT_EQ(o->screenshot, "/tmp/s.png");
    EXPECT_EQ(o->scene, "Pathfinding");
    o = AppOptions::Parse({}, error);
    EXPECT_EQ(o->windowWidth, 540) << "portrait by default";
    EXPECT_EQ(o->windowHeight, 960);
}

TEST(AppOptionsTest, RefusesBadArgumentsNamingThem) {
    // `mentions` is the text the error must contain. A missing or empty value is reported by its
    // option, a malformed one by the value itself ("12x"), and an option used without its partner
    // by the partner: --until-idle alone must mention --level.
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--frames"}, "--frames"},
        {{"--frames", "-3"}, "-3"},
        {{"--frames", "12x"}, "12x"},
        {{"--seed", "abc"}, "abc"},
        {{"--fly"}, "--fly"},
        {{"--scene"}, "--scene"},
        {{"--scene", ""}, "--scene"},
        {{"--window", "540"}, "540"},
        {{"--window", "0x960"}, "0x960"},
        {{"--window", "540x-2"}, "540x-2"},
        {{"--window", "99999x10"}, "99999x10"},
        {{"--screenshot"}, "--screenshot"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--assets", ""}, "--assets"},
        {{"--assets", "/nonexistent/train-puzzle-assets"}, "--assets names /nonexistent/train-puzzle-assets, which is not a folder"},
        {{"--assets", TRAINPUZZLE_ASSETS_DIR "/GameData.json"}, "which is not a folder"},
        {{"--log-file", ""}, "--log-file"},
        {{"--screenshot", ""}, "--screenshot"},
        {{"--script", ""}, "--script"},
        {{"--level", "0"}, "--level"},
        {{"--level", "two"}, "two"},
        {{"--script", "a.script"}, "--headless"},
        {{"--until-idle"}, "--level"},
    };
    for (auto& c : cases) {
        // A fresh string for each case, so a message left by an earlier one cannot match.
        std::string error;
        EXPECT_FALSE(AppOptions::Parse(c.args, error));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

}  // namespace
