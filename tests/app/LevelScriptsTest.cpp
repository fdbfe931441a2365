#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "CheckedPlay.h"
#include "ScriptedPlay.h"
#include "_Game/Scripts/Data/DataColor.h"
#include "_Game/Scripts/Data/DataLevels.h"
#include "_Varno/DataScripts/GameData.h"
#include "platform/io/Resources.h"

namespace {

namespace fs = std::filesystem;

const fs::path kLevelScripts = fs::path(TRAINPUZZLE_ASSETS_DIR) / ".." / "tests" / "levels";

/// N of "level-N.script", else 0.
int LevelOf(const std::string& file) {
    const std::string prefix = "level-", suffix = ".script";
    if (file.size() <= prefix.size() + suffix.size() || file.rfind(prefix, 0) != 0 ||
        file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
        return 0;
    const std::string digits = file.substr(prefix.size(), file.size() - prefix.size() - suffix.size());
    if (digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoi(digits);
}

/// Equal as JSON, numbers within a hair (the dump writes floats in their shortest form).
bool SameJson(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.is_number() && b.is_number()) return std::fabs(a.get<double>() - b.get<double>()) < 1e-4;
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it)
            if (!b.contains(it.key()) || !SameJson(it.value(), b[it.key()])) return false;
        return true;
    }
    if (a.is_array()) {
        for (size_t i = 0; i < a.size(); ++i)
            if (!SameJson(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

// Each tests/levels/level-N.script plays level N; its dump must match level-N.expected.json,
// which changes only when a rule of the game does. To make the scripts and dumps after such a
// change: level-author golden (assets/levels/README.md).
TEST(LevelScripts, EachShippedLevelScriptPlaysToItsExpectedDump) {
    int played = 0;
    for (const auto& entry : fs::directory_iterator(kLevelScripts)) {
        const std::string file = entry.path().filename().string();
        const int level = LevelOf(file);
        if (level < 1) continue;
        SCOPED_TRACE(file);
        AppOptions options;
        options.headless = true;
        options.level = level;
        options.script = entry.path().string();
        options.untilIdle = true;
        std::string out, error;
        ASSERT_EQ(ScriptedPlay::Run(options, out, error), 0) << error;

        std::ifstream expectedFile(kLevelScripts / ("level-" + std::to_string(level) + ".expected.json"));
        ASSERT_TRUE(expectedFile) << "no expected dump beside the script";
        const auto expected = nlohmann::json::parse(expectedFile);
        const auto actual = nlohmann::json::parse(out);
        EXPECT_TRUE(SameJson(actual, expected))
            << "the dump is now\n"
            << actual.dump(2) << "\nIf a rule of the game changed on purpose, this is the new content of "
            << (kLevelScripts / ("level-" + std::to_string(level) + ".expected.json")).lexically_normal().string();
        ++played;
    }
    EXPECT_GE(played, 5);
}

// Every shipped level has a script, and every script wins its level: the level's start and end
// are reported with "win", every train is cleared and the body cars are all gone again. The play's
// invariants hold after every frame on the way.
TEST(LevelScripts, EveryShippedLevelIsWonByItsScript) {
    std::ifstream list(fs::path(TRAINPUZZLE_ASSETS_DIR) / "levels" / "Levels.json");
    ASSERT_TRUE(list);
    const int levels = static_cast<int>(nlohmann::json::parse(list).at("levels").size());
    ASSERT_GE(levels, 8);
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE(level);
        const std::string file = (kLevelScripts / ("level-" + std::to_string(level) + ".script")).string();
        std::string error;
        const auto script = PlayScript::Load(file, error);
        ASSERT_TRUE(script) << error;
        const testing_app::CheckedPlay play(level, *script, file, true);
        ASSERT_TRUE(play.played) << play.error;
        EXPECT_TRUE(play.broken.empty()) << play.Broken();
        const auto dump = nlohmann::json::parse(play.dump);
        EXPECT_EQ(dump["result"], "win");
        std::vector<std::string> names;
        nlohmann::json result;
        for (const auto& e : dump["events"]) {
            names.push_back(e["name"]);
            if (e["name"] == "level_complete_" + std::to_string(level)) result = e["params"]["result"];
        }
        EXPECT_NE(std::find(names.begin(), names.end(), "level_start_" + std::to_string(level)), names.end());
        EXPECT_EQ(result, "win");
        ASSERT_FALSE(dump["trains"].empty());
        for (const auto& t : dump["trains"]) {
            EXPECT_TRUE(t["cleared"]) << t.dump();
            EXPECT_EQ(t["needed"], 0) << t.dump();
        }
        EXPECT_EQ(dump["bodyCount"], 0.0);
        for (const auto& b : dump["boards"]) EXPECT_TRUE(b["passengers"].empty()) << b.dump();
    }
}

TEST(LevelScripts, ABadLineOrALevelThatDoesNotExistIsAnError) {
    const fs::path bad = fs::temp_directory_path() / "train-puzzle-bad.script";
    std::ofstream(bad) << "press cell 1 1\n# fine so far\nmove cell one 2\n";
    AppOptions options;
    options.level = 1;
    options.script = bad.string();
    std::string out, error;
    EXPECT_EQ(ScriptedPlay::Run(options, out, error), 1);
    EXPECT_EQ(error, bad.string() + ":3: a cell is two whole numbers from -1000 to 1000, not \"one 2\"");
    fs::remove(bad);

    options.script.clear();
    options.level = 99;
    EXPECT_EQ(ScriptedPlay::Run(options, out, error), 1);
    EXPECT_EQ(error, "there is no level 99: the level list has 32 levels");
}

TEST(LevelScripts, TheFrameBoundStopsTheRunAndAnEmptyScriptJustStarts) {
    AppOptions options;
    options.level = 3;
    options.frames = 30;
    options.script = (kLevelScripts / "level-3.script").string();
    std::string out, error;
    ASSERT_EQ(ScriptedPlay::Run(options, out, error), 0) << error;
    auto dump = nlohmann::json::parse(out);
    EXPECT_EQ(dump["frames"], 30);
    EXPECT_TRUE(dump["result"].is_null());
    EXPECT_TRUE(dump["reason"].is_null());

    options.script.clear();
    options.frames = -1;
    ASSERT_EQ(ScriptedPlay::Run(options, out, error), 0) << error;
    dump = nlohmann::json::parse(out);
    EXPECT_LE(dump["frames"], 3);  // nothing moves: it stops at once
    EXPECT_EQ(dump["trains"].size(), 2u);
    EXPECT_EQ(dump["trains"][1]["cells"], nlohmann::json::parse("[[6,0],[5,0]]"));
}

/// Reads the authored tables afresh from `root` (the shipped assets when empty).
void UseAssets(const std::string& root) {
    platform::Resources::SetRoot(root);
    Game::Scripts::Data::DataLevels::Unload();
    Game::Scripts::Data::DataColor::Unload();
    Varno::DataScripts::GameData::Unload();
}

// --level N plays the N-th entry of Levels.json, as written; an entry left out is an error naming
// its file and why, whatever the entries around it.
TEST(LevelScripts, TheLevelNumberNamesTheEntryOfTheListEvenAfterOneThatWasLeftOut) {
    AppOptions options;
    options.level = 3;
    std::string shipped, error;
    ASSERT_EQ(ScriptedPlay::Run(options, shipped, error), 0) << error;

    const fs::path root = fs::temp_directory_path() / "train-puzzle-entry-assets";
    fs::remove_all(root);
    fs::copy(TRAINPUZZLE_ASSETS_DIR, root, fs::copy_options::recursive);
    std::ofstream(root / "levels" / "Levels.json")
        << R"({ "levels": ["levels/level-1", "levels/missing", "levels/level-3", 4] })";
    UseAssets(root.string());
    std::string out;
    ASSERT_EQ(ScriptedPlay::Run(options, out, error), 0) << error;
    // Level 3's trains and boards, where the list that closed up would have played nothing or level 4.
    const auto dump = nlohmann::json::parse(out), expected = nlohmann::json::parse(shipped);
    EXPECT_EQ(dump["level"], 3);
    EXPECT_EQ(dump["trains"], expected["trains"]);
    EXPECT_EQ(dump["boards"], expected["boards"]);

    options.level = 2;
    EXPECT_EQ(ScriptedPlay::Run(options, out, error), 1);
    EXPECT_EQ(error, "level 2 (levels/missing) was left out of the level list: " + (root / "levels" / "missing.json").string() +
                         ": the level file is missing");
    options.level = 4;
    EXPECT_EQ(ScriptedPlay::Run(options, out, error), 1);
    EXPECT_EQ(error, "level 4 was left out of the level list: GameData \"Levels\": field \"levels[3]\" must be a "
                     "level name; it is left out");
    options.level = 5;
    EXPECT_EQ(ScriptedPlay::Run(options, out, error), 1);
    EXPECT_EQ(error, "there is no level 5: the level list has 4 levels");

    UseAssets("");
    fs::remove_all(root);
}

// A level of its own, in an assets folder of its own: a hidden passenger, an ice cell, a train
// that cannot reach anybody.
TEST(LevelScripts, TheDumpShowsWaitingPassengersHiddenOnesMarkedAndTheIceCounters) {
    const fs::path root = fs::temp_directory_path() / "train-puzzle-dump-assets";
    fs::remove_all(root);
    fs::create_directories(root / "levels");
    fs::copy_file(fs::path(TRAINPUZZLE_ASSETS_DIR) / "GameData.json", root / "GameData.json");
    fs::copy_file(fs::path(TRAINPUZZLE_ASSETS_DIR) / "Colors.json", root / "Colors.json");
    std::ofstream(root / "levels" / "Levels.json") << R"({ "levels": ["levels/only"] })";
    std::ofstream(root / "levels" / "only.json") << R"({ "ConfigTime": 1, "map": [ "# *", "= A" ],
        "trains": [ { "id": "A", "color": "Red", "facing": "Up", "configCountBody": 1, "countUnlock": 2 } ],
        "boards": [ { "smallCells": 1, "ice": [ { "cell": [1, 1], "count": 3 } ], "passengers": [ "bG" ] } ] })";
    UseAssets(root.string());

    AppOptions options;
    options.level = 1;
    options.untilIdle = true;
    std::string out, error;
    ASSERT_EQ(ScriptedPlay::Run(options, out, error), 0) << error;
    const auto dump = nlohmann::json::parse(out);
    EXPECT_EQ(dump["boards"], nlohmann::json::parse(R"([ { "passengers": [
        { "color": "Blue", "cell": [0, 1], "hidden": true }, { "color": "Green", "cell": [1, 1] } ],
        "ice": [ { "cell": [1, 1], "count": 3 } ] } ])"));
    const auto& train = dump["trains"][0];
    EXPECT_EQ(train["needed"], 4);
    EXPECT_EQ(train["bodies"], 0);  // no rail behind its head
    EXPECT_EQ(train["seats"], 0);
    EXPECT_EQ(train["ice"], 2);

    UseAssets("");
    fs::remove_all(root);
}

}  // namespace
