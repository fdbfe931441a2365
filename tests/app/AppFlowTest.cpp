/*
 * Runs the app headless from its loading scene and checks the JSON dump it leaves at the end. Run
 * fills in the options, creates a world, registers the app's scenes and hands all of it to
 * ScriptedPlay::RunApp, with either a script or a frame count to say how far to go. The save, the
 * asset root, the configuration and the level list are shared by the whole process, so SetUp and
 * TearDown reset them around each test. The tests go from a bare start up to a play of every level
 * in order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptedPlay.h"
#include "_Game/Scripts/Controller/GamePlayScene.h"
#include "_Game/Scripts/Data/DataLevels.h"
#include "_Varno/Data/DataManager.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "_Varno/DataScripts/GameData.h"
#include "platform/core/World.h"
#include "platform/io/KeyValueStore.h"
#include "platform/io/Resources.h"
#include "platform/math/Random.h"

namespace {

namespace fs = std::filesystem;

/// The app from its first scene, on a fresh in-memory save, driven by a script of tests/levels.
class AppFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::KeyValueStore::SetCurrent(platform::KeyValueStore::OpenInMemory());
        platform::Resources::SetRoot(TRAINPUZZLE_ASSETS_DIR);
        // Dropped once the new store and root are set, so that the next use builds them from those
        // and not from what an earlier test left.
        Varno::Data::DataManager::ResetInstance();
        Varno::DataScripts::GameConfig::Unload();
        Game::Scripts::Data::DataLevels::Unload();
        // A fixed seed gives a scripted play the same random draws on every run.
        platform::Random::InitState(0);
    }
    void TearDown() override {
        Varno::Data::DataManager::ResetInstance();
        Varno::DataScripts::GameConfig::Unload();
        Game::Scripts::Data::DataLevels::Unload();
        platform::Resources::SetRoot("");
        platform::KeyValueStore::SetCurrent(nullptr);
    }
    nlohmann::json Run(const std::string& script, int frames = -1) {
        AppOptions options;
        options.headless = true;
        options.frames = frames;
        // A bare file name is looked up in tests/levels, next to the assets directory, while an
        // absolute path, as used for generated scripts, is taken as it is.
        if (!script.empty())
            options.script = fs::path(script).is_absolute()
                                 ? script
                                 : (fs::path(TRAINPUZZLE_ASSETS_DIR) / ".." / "tests" / "levels" / script).string();
        platform::World world;
        Varno::Data::DataManager::Instance();
        Game::Scripts::Controller::GamePlayScene::RegisterApp(world.scenes());
        std::string out, error;
        // EXPECT and not ASSERT, which can only be used in a function returning void.
        EXPECT_EQ(ScriptedPlay::RunApp(options, world, out, error), 0) << error;
        // Parsing empty text would throw, so a run without a dump answers a null value instead.
        return out.empty() ? nlohmann::json() : nlohmann::json::parse(out);
    }
    static std::vector<std::string> Names(const nlohmann::json& list) {
        std::vector<std::string> out;
        for (const auto& e : list) out.push_back(e["name"]);
        return out;
    }
};

TEST_F(AppFlowTest, WithoutAScriptTheAppRunsFromTheLoadingScreenIntoLevelOne) {
    const auto dump = Run("", 30);
    EXPECT_EQ(dump["scene"], "Loading");
    EXPECT_EQ(dump["frames"], 30);
    EXPECT_EQ(dump["level"], 0);  // no play yet
    // Each Run creates its own world, so these 600 frames start at the loading screen again and do
    // not follow on from the first 30.
    const auto later = Run("", 600);
    EXPECT_EQ(later["scene"], "GamePlay");
    EXPECT_EQ(later["level"], 1);
    // Comparing with nullptr tests for a JSON null: the level is being played and has no result
    // yet.
    EXPECT_EQ(later["result"], nullptr);
    EXPECT_EQ(later["userData"]["CurrentLevel"], 1);
}

TEST_F(AppFlowTest, AScriptWaitingForWhatNeverComesIsAnErrorNamingItsLine) {
    const fs::path script = fs::path(::testing::TempDir()) / "app-flow-stuck.script";
    std::ofstream(script) << "wait for scene GamePlay\n# nobody wins\nwait for BtnNextLevel\n";
    // Set up here instead of through Run, which expects RunApp to answer 0 and would keep the
    // error text to itself.
    AppOptions options;
    options.headless = true;
    options.script = script.string();
    platform::World world;
    Varno::Data::DataManager::Instance();
    Game::Scripts::Controller::GamePlayScene::RegisterApp(world.scenes());
    std::string out, error;
    EXPECT_EQ(ScriptedPlay::RunApp(options, world, out, error), 1);
    EXPECT_EQ(error, script.string() + ":3: waited a minute for \"BtnNextLevel\"; it never came");
}

// The first start counts the levels the game plays: those of the list that loaded.
TEST_F(AppFlowTest, TheFirstStartCountsTheLevelsThatLoaded) {
    const fs::path root = fs::temp_directory_path() / "train-puzzle-total-assets";
    fs::remove_all(root);
    fs::copy(TRAINPUZZLE_ASSETS_DIR, root, fs::copy_options::recursive);
    // One of the three listed levels has no file, so the total must come to 2.
    std::ofstream(root / "levels" / "Levels.json") << R"({ "levels": ["levels/level-1", "levels/missing", "levels/level-2"] })";
    platform::Resources::SetRoot(root.string());
    // SetUp does not unload GameData, so without this a copy read under the usual root could still
    // be in use.
    Varno::DataScripts::GameData::Unload();
    const auto dump = Run("", 30);
    EXPECT_EQ(dump["userData"]["CurrentLevelMax"], 2);
    EXPECT_EQ(Game::Scripts::Data::DataLevels::Instance().TotalLevel(), 2);
    Varno::DataScripts::GameData::Unload();  // read afresh from the shipped assets by the next test
    fs::remove_all(root);
}

// The shipped game: app-flow.script plays level 1 with the moves of level-1.script (keep them alike).
TEST_F(AppFlowTest, LoadingThenLevelOneToItsWinThenTheNextButtonIntoLevelTwo) {
    const auto dump = Run("app-flow.script");
    EXPECT_EQ(dump["scene"], "GamePlay");
    EXPECT_EQ(dump["level"], 2);
    // Level 1 was won, but the next button has already started level 2, which has no result so
    // far.
    EXPECT_EQ(dump["result"], nullptr);
    EXPECT_EQ(dump["userData"]["CurrentLevel"], 2);
    EXPECT_EQ(dump["userData"]["Coin"], 10);
    EXPECT_EQ(dump["userData"]["CoinFake"], 10);
    EXPECT_EQ(Names(dump["popups"]), (std::vector<std::string>{"PopupWin"}));
    EXPECT_EQ(Names(dump["events"]), (std::vector<std::string>{"level_start_1", "OnGameStarted", "level_complete_1",
                                                               "OnGameFinished", "level_start_2", "OnGameStarted"}));
    // Index 2 is level_complete_1 in the order checked just above.
    EXPECT_EQ(dump["events"][2]["params"]["result"], "win");
}

// The settings popup's language buttons: the labels follow at once, and the choice is saved with
// the player record's next write.
TEST_F(AppFlowTest, ChoosingFrenchInTheSettingsTitlesThePopupInFrenchAndIsSavedWithTheNextWrite) {
    const auto dump = Run("app-language.script");
    // Stops the test here on a different count, since the lines below index three entries.
    ASSERT_EQ(dump["popups"].size(), 3u) << dump["popups"];
    EXPECT_EQ(dump["popups"][0], (nlohmann::json{{"name", "PopupSetting"}, {"title", "Settings"}}));
    EXPECT_EQ(dump["popups"][1], (nlohmann::json{{"name", "PopupSetting"}, {"title", "Paramètres"}}));
    EXPECT_EQ(dump["popups"][2]["name"], "PopupWin");
    EXPECT_EQ(dump["userData"]["SystemLanguage"], 14);
    EXPECT_EQ(dump["userData"]["CurrentLevel"], 2);
}

// A fresh save plays every shipped level in order, each with the moves of its level script, and
// the unlock popup of each feature comes up at the start of the level its band leads to.
TEST_F(AppFlowTest, EveryLevelInOrderFromAFreshSaveWithEachFeaturesUnlockPopupOnTheWay) {
    const fs::path levels = fs::path(TRAINPUZZLE_ASSETS_DIR) / ".." / "tests" / "levels";
    const int total = Game::Scripts::Data::DataLevels::Instance().TotalLevel();
    ASSERT_GE(total, 30);
    // A reference that is used again after the run, so the configuration must stay loaded until
    // the end of the test.
    const auto& config = Varno::DataScripts::GameConfig::Instance();
    std::ostringstream script;
    script << "wait for scene GamePlay\nwait 30\n";
    std::vector<std::string> popups;
    for (int level = 1; level <= total; ++level) {
        std::ifstream moves(levels / ("level-" + std::to_string(level) + ".script"));
        ASSERT_TRUE(moves) << level;
        // The line break ahead of the wait keeps it apart from the last move when a level's file
        // does not end in one.
        script << moves.rdbuf() << "\nwait for BtnNextLevel\n";
        // The last level has no successor, so its button is waited for but not pressed. The saved
        // level still ends at total + 1, which shows that the win itself advances it.
        if (level < total) script << "press button BtnNextLevel\nrelease\nwait 1s\n";
        // Added ahead of PopupWin because the unlock popup opens a level and the win popup closes
        // it. For level 1 the range asked about is 0 to 1.
        if (config.CheckFeatureUnlocked(level - 1, level)) popups.push_back("PopupUnlockFeature");
        popups.push_back("PopupWin");
    }
    const fs::path file = fs::path(::testing::TempDir()) / "app-flow-all-levels.script";
    std::ofstream(file) << script.str();

    const auto dump = Run(file.string());
    // Checks the expectation itself: every configured feature has to unlock somewhere between
    // level 1 and the last, or its popup would go untested.
    EXPECT_EQ(std::count(popups.begin(), popups.end(), "PopupUnlockFeature"),
              static_cast<long>(config.FeatureInfos.size()));
    EXPECT_EQ(Names(dump["popups"]), popups);
    std::vector<std::string> wins, expected;
    for (const auto& e : dump["events"])
        if (e["name"].get<std::string>().rfind("level_complete_", 0) == 0 && e["params"]["result"] == "win")
            wins.push_back(e["name"]);
    for (int level = 1; level <= total; ++level) expected.push_back("level_complete_" + std::to_string(level));
    EXPECT_EQ(wins, expected);
    EXPECT_EQ(dump["userData"]["CurrentLevel"], total + 1);
    fs::remove(file);
}

}  // namespace
