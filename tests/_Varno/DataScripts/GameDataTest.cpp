/*
 * Drives the GameData singleton with small JSON assets and checks both the tables it ends up with
 * and the messages it logs. A test puts its assets in place before it first asks for Instance(),
 * and the test that loads twice calls Unload() in between. The rule under test is that damage
 * stays local: a bad entry costs that entry, a bad table costs that table, and only an unusable
 * main file empties everything. Error counts are checked beside the messages, so an extra report
 * fails a test as well.
 */
#include "_Varno/DataScripts/GameData.h"

#include "_Varno/AssetsFixture.h"

namespace {

using Varno::DataScripts::GameData;
using Varno::DataScripts::PoolName;
using Varno::DataScripts::SoundName;

using GameDataTest = Varno::testing::AssetsFixture;

// A project without the asset is a normal state, so nothing may be logged, not even a warning.
TEST_F(GameDataTest, MissingAssetLeavesEveryTableEmpty) {
    const GameData& d = GameData::Instance();
    EXPECT_EQ(d.Sounds, nullptr);
    EXPECT_EQ(d.Pools, nullptr);
    EXPECT_FALSE(d.Languages);
    EXPECT_FALSE(d.Colors);
    EXPECT_FALSE(d.TileDatabase);
    EXPECT_FALSE(d.Levels);
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(GameDataTest, TablesInlineOrByAssetName) {
    // Both ways of giving a table are mixed in one file: Sounds is a string and so names another
    // asset, while Pools and Levels stand inline as objects.
    Write("GameData", R"({"Sounds": "SoundTable", "Pools": {"poolInfos": {"TextFly": "FxText"}},
                          "Levels": {"levels": ["Level_1"]}})");
    Write("SoundTable", R"({"soundTable": {"SfxClick": ["sounds/click"]}})");
    const GameData& d = GameData::Instance();
    ASSERT_NE(d.Sounds, nullptr);
    ASSERT_NE(d.Sounds->GetAudioClip(SoundName::SfxClick, 0), nullptr);
    EXPECT_EQ(*d.Sounds->GetAudioClip(SoundName::SfxClick, 0), "sounds/click");
    ASSERT_NE(d.Pools, nullptr);
    EXPECT_EQ(d.Pools->poolInfos.at(PoolName::TextFly), "FxText");
    ASSERT_TRUE(d.Levels);
    // Levels is kept as plain JSON and read by key and index, unlike Sounds and Pools, which
    // become typed tables.
    EXPECT_EQ((*d.Levels)["levels"][0], "Level_1");
    EXPECT_EQ(Errors() + Warnings(), 0);
}

TEST_F(GameDataTest, BadTablesAreLoggedWithTheirFieldAndLeftEmpty) {
    // Four cases in one file: a name without an asset, a value of the wrong type, an empty object
    // and a field that is not known.
    Write("GameData", R"({"Sounds": "NoSuchTable", "Pools": 3, "Colors": {}, "Extra": 1})");
    const GameData& d = GameData::Instance();
    EXPECT_EQ(d.Sounds, nullptr);
    EXPECT_EQ(d.Pools, nullptr);
    // An empty object still counts as a table that is present, so Colors holds a value here
    // although it has no content.
    EXPECT_TRUE(d.Colors);
    const std::string f = FileOf("GameData") + ": field ";
    EXPECT_TRUE(HasError(f + R"("Sounds" names the asset "NoSuchTable", which cannot be loaded; the table is empty)"));
    EXPECT_TRUE(HasError(f + R"("Pools" must be an object or the name of an asset; using the default)"));
    // Only Sounds and Pools count as errors; the unknown field "Extra" costs no more than a
    // warning.
    EXPECT_EQ(Errors(), 2);
    EXPECT_TRUE(log_.Contains(R"(unknown field "Extra")", platform::LogLevel::Warning));
}

TEST_F(GameDataTest, BadEntriesOfATableAreLeftOutAndTheRestKept) {
    // Thunder is no member of the sound names, SfxClick is a bare string instead of a list, and
    // CheckPoint is a number instead of a template name; BackGround and TextFly are good and must
    // survive their neighbours.
    Write("GameData", R"({"Sounds": {"soundTable": {"BackGround": ["a", "b"], "Thunder": ["t"], "SfxClick": "c"}},
                          "Pools": {"poolInfos": {"CheckPoint": 4, "TextFly": "FxText"}}})");
    const GameData& d = GameData::Instance();
    ASSERT_NE(d.Sounds, nullptr);
    EXPECT_TRUE(d.Sounds->Has(SoundName::BackGround));
    // The bad entry is dropped whole, not kept with an empty clip list, so Has() answers false.
    EXPECT_FALSE(d.Sounds->Has(SoundName::SfxClick));
    ASSERT_NE(d.Pools, nullptr);
    EXPECT_EQ(d.Pools->poolInfos.size(), 1u);
    const std::string f = FileOf("GameData") + ": field ";
    EXPECT_TRUE(HasError(f + R"("Sounds.soundTable.Thunder" is not a sound name (None, BackGround, SfxClick))"));
    EXPECT_TRUE(HasError(f + R"("Sounds.soundTable.SfxClick" must be a list of clip names; entry ignored)"));
    EXPECT_TRUE(HasError(f + R"("Pools.poolInfos.CheckPoint" must be a template name; entry ignored)"));
    EXPECT_EQ(Errors(), 3);
}

TEST_F(GameDataTest, NumbersTooLargeForTheJsonLibraryAreNamedAndOnlyTheirFieldIsLost) {
    // A double ends near 1.8e308, so -1e309 cannot be held. The field x disappears from the object
    // and its sibling "levels" stays, as the dump below shows.
    Write("GameData", R"({"Levels": {"x": -1e309, "levels": ["Level_1"]}, "Sounds": "SoundTable"})");
    // Inside a list the number becomes null, which keeps the places of the other elements. The
    // root is still a list and not an object, so Sounds is refused as well; together with Levels.x
    // that makes three errors.
    Write("SoundTable", "[1e999]");
    const GameData& d = GameData::Instance();
    ASSERT_TRUE(d.Levels);
    EXPECT_EQ(d.Levels->dump(), R"({"levels":["Level_1"]})");
    EXPECT_EQ(d.Sounds, nullptr);
    EXPECT_TRUE(HasError(FileOf("GameData") + R"(: field "Levels.x" holds -1e309, a number too large to read)"));
    EXPECT_TRUE(HasError(FileOf("SoundTable") + R"(: field "[0]" holds 1e999, a number too large to read; read as null)"));
    EXPECT_TRUE(HasError(R"(field "Sounds" names the asset "SoundTable", which does not hold one JSON object)"));
    EXPECT_EQ(Errors(), 3);
}

TEST_F(GameDataTest, AnInlineTableNestedTooDeepIsRefusedWithTheFileAndNoCrash) {
    std::string deep = R"({"Levels": )";
    // 100000 nested objects are far beyond the limit of 256; a reader that recursed once for each
    // level could run out of stack here.
    for (int i = 0; i < 100000; ++i) deep += R"({"a":)";
    deep += "1";
    for (int i = 0; i < 100000; ++i) deep += "}";
    Write("GameData", deep + "}");
    const GameData& d = GameData::Instance();
    EXPECT_FALSE(d.Levels);
    // The expected text stops in the middle of the field path, because the reported path goes on
    // with more ".a" steps.
    EXPECT_TRUE(HasError(FileOf("GameData") + R"(: nested deeper than 256 levels, in field "Levels.a.a)"));
    // A table asset nested too deep leaves only its own table empty.
    GameData::Unload();
    log_.Clear();
    Write("GameData", R"({"Levels": "Deep", "Colors": {}})");
    // Cutting off the leading {"Levels": leaves just the nested object. Its braces still balance,
    // because the outermost closing brace was added only in the earlier call to Write and never to
    // the string itself.
    Write("Deep", deep.substr(std::string(R"({"Levels": )").size()));
    EXPECT_FALSE(GameData::Instance().Levels);
    EXPECT_TRUE(GameData::Instance().Colors);
    EXPECT_TRUE(HasError(FileOf("Deep") + ": nested deeper than 256 levels"));
}

TEST_F(GameDataTest, UnusableFileLeavesEveryTableEmpty) {
    // The text ends where a value should begin. Only the file name is looked for in the error, so
    // the test does not depend on the wording of the parse message.
    Write("GameData", R"({"Sounds": )");
    const GameData& d = GameData::Instance();
    EXPECT_EQ(d.Sounds, nullptr);
    EXPECT_EQ(d.Pools, nullptr);
    EXPECT_TRUE(HasError(FileOf("GameData")));
}

TEST_F(GameDataTest, ShippedTablesLoadCleanlyWithClipsForEverySound) {
    UseShippedAssets();
    const GameData& d = GameData::Instance();
    // The streamed part runs only when the expectation fails, that is when there is at least one
    // line, so front() is not called on an empty log.
    EXPECT_TRUE(log_.lines().empty()) << log_.lines().front().text;
    ASSERT_NE(d.Sounds, nullptr);
    // Index -1 asks for a random clip, so a result that is not null means the sound has an entry
    // with at least one clip.
    for (SoundName s : {SoundName::BackGround, SoundName::SfxClick}) EXPECT_NE(d.Sounds->GetAudioClip(s, -1), nullptr);
    ASSERT_NE(d.Pools, nullptr);
    for (PoolName p : {PoolName::TextFly, PoolName::CheckPoint}) EXPECT_NE(d.Pools->GetPoolType(p), nullptr);
    EXPECT_TRUE(d.Languages && d.Colors && d.TileDatabase && d.Levels);
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
