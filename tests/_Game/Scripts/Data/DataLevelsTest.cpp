/*
 * Covers the way from level files to a playable grid: the index that lists levels, the choice of a
 * level for a player's progress, the template that builds the level object, and the shipped levels
 * themselves. The early tests write small levels into the fixture's own assets and read them back;
 * the last two switch to the shipped assets. The level, colour and config tables are cached after
 * first use, so the root must be chosen and old tables unloaded before Instance() is called.
 */
#include "_Game/Scripts/Data/DataLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "_Game/Scripts/Data/DataColor.h"
#include "_Game/Scripts/Data/LevelFile.h"
#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Game/Scripts/Train.h"
#include "_Game/Scripts/TrainHead.h"
#include "_Varno/AssetsFixture.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "platform/core/World.h"

namespace Game::Scripts::Data {
namespace {

using platform::Int2;

// The first map row is the top one, so A stands at (2, 2) and B at (0, 0). Only the centre cell
// (1, 1) has no rail; the letters stand on rails too.
constexpr const char* kGoodLevel = R"({
    "ConfigTime": 2, "ConfigBody": 9, "cellSize": 1.5,
    "map": [ "= = A", "= . =", "B = =" ],
    "trains": [ { "id": "A", "color": "Green", "facing": "Left" },
                { "id": "B", "color": "Yellow", "facing": "Up", "configCountBody": 2 } ]
})";

/// The tables a level reads are loaded on first use from whichever root is set: each test starts
/// and ends without them, so one test's private assets never serve the next.
class DataLevelsTest : public Varno::testing::AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        Unload();
        // Only the parent folder matters: "levels/x" itself is never written.
        std::filesystem::create_directories(std::filesystem::path(FileOf("levels/x")).parent_path());
    }
    void TearDown() override {
        // The tables go before the base class takes its assets down, so nothing loaded from them
        // outlives the test.
        Unload();
        AssetsFixture::TearDown();
    }
    static void Unload() {
        DataLevels::Unload();
        DataColor::Unload();
    }
};

TEST_F(DataLevelsTest, TheIndexKeepsItsOrderAndLeavesOutLevelsThatCannotBeRead) {
    Write("levels/a", kGoodLevel);
    Write("levels/bad", R"({ "ConfigTime": 2, "map": ["= ? ="] })");
    Write("levels/broken", R"({ "ConfigTime": 2, "map": [)");
    Write("levels/b", kGoodLevel);
    // Six entries with two good levels at the ends, so the four failures between them (missing
    // file, bad map, broken JSON, not a name) show that order is kept and that one failure does
    // not stop the reading.
    const auto index = nlohmann::json::parse(
        R"({ "levels": ["levels/a", "levels/missing", "levels/bad", "levels/broken", 7, "levels/b"] })");

    DataLevels list = DataLevels::FromJson(index, "index.json");
    ASSERT_EQ(list.TotalLevel(), 2);
    EXPECT_EQ(list.levels[0].name(), "levels/a");
    EXPECT_EQ(list.levels[1].name(), "levels/b");
    EXPECT_TRUE(HasError(FileOf("levels/missing") + ": the level file is missing"));
    // Columns count characters from 1, spaces included, while cells count from 0: in "= ? =" the
    // '?' is the third character but cell x 1, and the only row is y 0.
    EXPECT_TRUE(HasError(FileOf("levels/bad") + ": field \"map[0]\" column 3 (cell (1, 0)): unknown character '?'"));
    EXPECT_TRUE(HasError("Malformed JSON in the asset " + FileOf("levels/broken")));
    EXPECT_TRUE(HasError("index.json: field \"levels[4]\" must be a level name; it is left out"));
    for (const char* left : {"levels/missing", "levels/bad", "levels/broken"})
        EXPECT_TRUE(HasError(std::string("The level ") + left + " is left out of the level list")) << left;
    // Each entry as written, with its place in the list or why it is not there.
    ASSERT_EQ(list.entries.size(), 6u);
    // Positions in list.levels, or -1 for an entry left out. "levels/b" is the sixth entry but the
    // second level, hence 1.
    const std::vector<int> places{0, -1, -1, -1, -1, 1};
    for (size_t i = 0; i < places.size(); ++i) EXPECT_EQ(list.entries[i].level, places[i]) << i;
    EXPECT_EQ(list.entries[1].problem, FileOf("levels/missing") + ": the level file is missing");
    EXPECT_EQ(list.entries[2].problem, FileOf("levels/bad") + ": field \"map[0]\" column 3 (cell (1, 0)): unknown "
                                       "character '?'; a map cell is '.' (nothing), '=' (rail), a train letter A-Z, or "
                                       "a board cell: '#' (plain), '^' 'v' '<' '>' (exit facing up, down, left, right), "
                                       "'*' (ice), '@' (portal)");
    EXPECT_EQ(list.entries[3].problem, FileOf("levels/broken") + ": the level file is not valid JSON");
    EXPECT_EQ(list.entries[4].problem, "index.json: field \"levels[4]\" must be a level name; it is left out");
    EXPECT_EQ(list.entries[5].name, "levels/b");

    EXPECT_EQ(DataLevels::FromJson(nlohmann::json::object(), "index.json").TotalLevel(), 0);
    EXPECT_TRUE(HasError("index.json: field \"levels\" must be a list of level names; there are no levels"));

    // A list past its size: the first thousand entries are read.
    const nlohmann::json longList{{"levels", std::vector<int>(1001, 7)}};
    // The sevens are not level names, yet each one read still gets an entry, so the size of
    // entries shows where reading stopped without a thousand level files.
    EXPECT_EQ(DataLevels::FromJson(longList, "index.json").entries.size(), 1000u);
    EXPECT_TRUE(HasError("index.json: field \"levels\" lists 1001 levels; only the first 1000 are read"));
}

TEST_F(DataLevelsTest, GetLevelTakesTheLoopEntryOrTheLevelTakenIntoTheList) {
    struct Case {
        int count, level, loop, index;
    };
    // A loop above 0 is used directly as an index and the level is ignored: level 7 with loop 3
    // gives index 3. With loop 0 the level counts from 1 and is held inside the list: 5 gives 4,
    // 25 of 20 gives 19, and 0 or -4 gives 0.
    for (const Case& c : {Case{10, 1, 3, 3}, Case{10, 7, 3, 3}, Case{20, 25, 0, 19}, Case{20, 5, 0, 4},
                          Case{20, 0, 0, 0}, Case{20, -4, 0, 0},
                          // A damaged save with a loop past the list plays the last level.
                          Case{10, 2, 12, 9}}) {
        SCOPED_TRACE(std::to_string(c.level) + " loop " + std::to_string(c.loop));
        DataLevels list;
        for (int i = 0; i < c.count; ++i) {
            LevelDef d;
            d.name = "levels/" + std::to_string(i);
            list.levels.emplace_back(d);
        }
        ASSERT_NE(list.GetLevel(c.level, c.loop), nullptr);
        // Compares addresses: the result must point into the list itself, not at an equal copy.
        EXPECT_EQ(list.GetLevel(c.level, c.loop), &list.levels[c.index]);
    }
    // With no levels there is nothing to clamp to, so the answer is null and callers have to
    // expect it.
    EXPECT_EQ(DataLevels().GetLevel(1, 0), nullptr);
}

TEST_F(DataLevelsTest, ALevelTemplateMakesTheLevelObjectTheFileDescribes) {
    Write("levels/a", kGoodLevel);
    auto def = LevelFile::Load("levels/a");
    ASSERT_TRUE(def);
    LevelTemplate level(*def);
    EXPECT_FLOAT_EQ(level.ConfigTime(), 2);
    EXPECT_FLOAT_EQ(level.ConfigBody(), 9);

    platform::World world;
    world.scenes().CreateScene("Test");
    auto* parent = platform::GameObject::Create("Parent");
    RuleController::GridGlobal* g = level.Instantiate(&parent->transform());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(RuleController::GridGlobal::Instance(), g);
    // The object takes only the last part of the level name "levels/a".
    EXPECT_EQ(g->gameObject().name(), "a");
    EXPECT_EQ(g->transform().parent(), &parent->transform());
    EXPECT_FLOAT_EQ(g->ConfigTime, 2);
    EXPECT_FLOAT_EQ(g->ConfigBody, 9);
    EXPECT_EQ(g->GridSize(), Int2(3, 3));
    EXPECT_FLOAT_EQ(g->CellSize(), 1.5f);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(g->HasRail({x, y}), !(x == 1 && y == 1)) << x << "," << y;

    world.RunFrames(1);  // trains set themselves up before their first frame
    // The trains come in the order of the file's "trains" list, so index 0 is A and index 1 is B.
    // The size is asserted because the lines below index into the list.
    ASSERT_EQ(g->Trains().size(), 2u);
    EXPECT_EQ(g->Trains()[0]->ColorType(), ColorType::Green);
    EXPECT_EQ(g->Trains()[0]->Pos(), Int2(2, 2));
    EXPECT_EQ(g->Trains()[1]->ColorType(), ColorType::Yellow);
    EXPECT_EQ(g->Trains()[1]->Pos(), Int2(0, 0));
    EXPECT_EQ(g->Trains()[1]->ConfigCountBody(), 2);
}

}  // namespace
}  // namespace Game::Scripts::Data

namespace Game::Scripts::Data {
namespace {

TEST_F(DataLevelsTest, TheShippedLevelsAllLoadCleanly) {
    UseShippedAssets();
    DataLevels& list = DataLevels::Instance();
    EXPECT_EQ(list.TotalLevel(), 32);
    // Counted only after Instance() has read the index and its levels; checked earlier, the counts
    // would say nothing about the load.
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(Warnings(), 0);
    for (int i = 0; i < list.TotalLevel(); ++i) {
        const LevelDef& def = list.levels[i].def();
        // List positions start at 0 and file names at 1, so index 0 must hold "levels/level-1".
        // This also pins the order of the shipped index.
        EXPECT_EQ(def.name, "levels/level-" + std::to_string(i + 1));
        // Every train starts with its first body car: a rail behind its head.
        for (const auto& t : def.trains)
            EXPECT_NE(std::find(def.rails.begin(), def.rails.end(), t.head - ToVec(t.facing)), def.rails.end())
                << def.name << ": the train at (" << t.head.x << ", " << t.head.y << ") has no rail behind its head";
    }
}

using Varno::DataScripts::FeatureType;

/// The features a level's board uses.
std::set<FeatureType> FeaturesOf(const LevelDef& def) {
    // A set, so a feature used by many cells, passengers or trains counts once.
    std::set<FeatureType> used;
    for (const auto& board : def.boards) {
        for (const auto& cell : board.cells) {
            if (cell.kind == BoardDef::Kind::Ice) used.insert(FeatureType::IcePassenger);
            if (cell.kind == BoardDef::Kind::Portal) used.insert(FeatureType::PortalPassenger);
        }
        for (const auto& p : board.passengers)
            if (p.hidden) used.insert(FeatureType::HiddenPassenger);
    }
    // A train counts as an ice train when its unlock count is above zero; portal trains are a list
    // of their own and are looked at separately below.
    for (const auto& t : def.trains)
        if (t.countUnlock > 0) used.insert(FeatureType::IceTrain);
    if (!def.portalTrains.empty()) used.insert(FeatureType::PortalTrain);
    return used;
}

// Each feature's unlock popup opens the first level that uses it, and every level from there to
// the next popup uses it too; every feature of the list gets its popup within the shipped levels.
TEST_F(DataLevelsTest, EachFeatureFirstComesInTheLevelWhoseUnlockPopupPresentsIt) {
    UseShippedAssets();
    // The fixture's Unload() covers the level and colour tables only, so the config is dropped
    // here by hand, and again at the end for the tests that follow.
    Varno::DataScripts::GameConfig::Unload();
    const auto& config = Varno::DataScripts::GameConfig::Instance();
    DataLevels& list = DataLevels::Instance();
    const int total = list.TotalLevel();
    std::vector<std::pair<int, FeatureType>> popups;  // level, feature presented
    // Asks about one step of progress at a time, from level - 1 to level, so a popup is tied to
    // the exact level that opens it. Level 1 has no level before it and cannot have a popup.
    for (int level = 2; level <= total; ++level)
        if (const auto* f = config.CheckFeatureUnlocked(level - 1, level)) popups.emplace_back(level, f->featureType);
    // Has to hold before the loop, which pairs popup i with FeatureInfos[i].
    ASSERT_EQ(popups.size(), config.FeatureInfos.size());
    for (size_t i = 0; i < popups.size(); ++i) {
        const auto [first, feature] = popups[i];
        // The band runs up to, but not including, the next popup's level; the last band ends at
        // total + 1 so that it takes in the final level. With popups at 5 and 9, the first feature
        // must be absent from levels 1 to 4 and present in 5 to 8, and from 9 on it may appear or
        // not.
        const int end = i + 1 < popups.size() ? popups[i + 1].first : total + 1;
        EXPECT_EQ(feature, config.FeatureInfos[i].featureType);
        for (int level = 1; level <= total; ++level) {
            SCOPED_TRACE("feature " + std::to_string(static_cast<int>(feature)) + ", level " + std::to_string(level));
            const bool uses = FeaturesOf(list.levels[level - 1].def()).count(feature) > 0;
            if (level < first) {
                EXPECT_FALSE(uses) << "before its popup";
            } else if (level < end) {
                EXPECT_TRUE(uses) << "in its own band";
            }
        }
    }
    DataLevels::Unload();
    Varno::DataScripts::GameConfig::Unload();
}

}  // namespace
}  // namespace Game::Scripts::Data
