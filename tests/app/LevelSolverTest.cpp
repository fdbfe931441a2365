#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "LevelSolver.h"
#include "LevelTable.h"
#include "_Game/Scripts/Data/DataLevels.h"
#include "platform/io/Log.h"

namespace {

namespace fs = std::filesystem;

const fs::path kLevelScripts = fs::path(TRAINPUZZLE_ASSETS_DIR) / ".." / "tests" / "levels";
const fs::path kReadme = fs::path(TRAINPUZZLE_ASSETS_DIR) / "levels" / "README.md";

int ShippedLevels() {
    std::ifstream list(fs::path(TRAINPUZZLE_ASSETS_DIR) / "levels" / "Levels.json");
    return list ? static_cast<int>(nlohmann::json::parse(list).at("levels").size()) : 0;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sanitizer builds replay the golden scripts; proving every level is the normal build's work.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

class ShippedLevel : public testing::TestWithParam<int> {};

// Every shipped level is winnable, and its golden script is the solver's minimum script: a rule
// change that moves the fewest drags, or which sequence is found first, fails here until the
// files are made again (`level-author golden`, assets/levels/README.md).
TEST_P(ShippedLevel, IsWinnableAndItsGoldenScriptIsTheSolversMinimum) {
    if (kSanitized) GTEST_SKIP() << "proved in the normal build";
    const int level = GetParam();
    platform::Log::SetQuiet(true);
    LevelSolver::Options options;
    options.jobs = 2;  // the test command runs the levels side by side already
    LevelSolver::Result result;
    std::string error;
    ASSERT_TRUE(LevelSolver::Solve(level, options, result, error)) << error;
    ASSERT_EQ(result.winnable, std::optional<bool>(true)) << result.Json(options);
    EXPECT_GE(result.solutions, 1);
    const fs::path golden = kLevelScripts / ("level-" + std::to_string(level) + ".script");
    EXPECT_EQ(Read(golden), result.ScriptFile("Level " + std::to_string(level)))
        << "If a rule of the game changed on purpose, make the golden files again: level-author golden";
    // Its row of the levels README's table says what the solver found.
    const std::string readme = Read(kReadme), prefix = "| " + std::to_string(level) + " |";
    const size_t at = readme.find("\n" + prefix);
    const std::string row =
        at == std::string::npos ? "" : readme.substr(at + 1, readme.find('\n', at + 1) - at);
    EXPECT_EQ(row, LevelTable::Row(level, Game::Scripts::Data::DataLevels::Instance().levels[level - 1].def(),
                                   result, options.solutionBound))
        << "Make the table again: level-author table --readme assets/levels/README.md";
}

// The table has one row for each shipped level, no more, between its markers.
TEST(LevelTable, TheLevelsReadmeHasARowForEachShippedLevel) {
    const std::string readme = Read(kReadme);
    const size_t begin = readme.find(LevelTable::kBegin), end = readme.find(LevelTable::kEnd);
    ASSERT_NE(begin, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    std::istringstream table(readme.substr(begin, end - begin));
    int rows = 0;
    for (std::string line; std::getline(table, line);)
        rows += line.rfind("| ", 0) == 0 && line.rfind("| Level", 0) != 0;
    EXPECT_EQ(rows, ShippedLevels())
        << "Make the table again: level-author table --readme assets/levels/README.md";
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, testing::Range(1, ShippedLevels() + 1),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

// Fork and replay reach each state in their own way; they must find the same states, counts and
// solution: a copy that differs from a fresh play (state kept outside the level) shows here. Level
// 11 has the feature popup and a portal train; 17 a passenger portal, a portal train and ice.
TEST(LevelSolver, ForkAndReplayFindTheSameStatesAndSolution) {
    platform::Log::SetQuiet(true);
    for (int level : {4, 11, 17}) {
        SCOPED_TRACE(level);
        LevelSolver::Options options;
        LevelSolver::Result forked, replayed;
        std::string error;
        ASSERT_TRUE(LevelSolver::Solve(level, options, forked, error)) << error;
        options.fork = false;
        ASSERT_TRUE(LevelSolver::Solve(level, options, replayed, error)) << error;
        EXPECT_EQ(forked.winnable, replayed.winnable);
        EXPECT_EQ(forked.minDrags, replayed.minDrags);
        EXPECT_EQ(forked.solutions, replayed.solutions);
        EXPECT_EQ(forked.states, replayed.states);
        EXPECT_EQ(forked.script, replayed.script);
    }
}

}  // namespace
