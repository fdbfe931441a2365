/*
 * Checks how GameConfig is read from its JSON asset and how its feature list is divided into bands
 * of levels. The loading tests write an asset, or leave it out, then call Instance and look at
 * both the values and the captured log, since bad input is reported there and replaced by
 * defaults. Instance keeps its first result, so a test that loads twice must call Unload in
 * between. The band tests load nothing: they build a config from a list of spans and ask which
 * entry covers a level.
 */
#include "_Varno/DataScripts/GameConfig.h"

#include <limits>
#include <vector>

#include "_Varno/AssetsFixture.h"

namespace {

using Varno::DataScripts::FeatureInfo;
using Varno::DataScripts::FeatureType;
using Varno::DataScripts::GameConfig;

void ExpectCodeDefaults(const GameConfig& c) {
    EXPECT_FALSE(c.EnableDebug);
    EXPECT_EQ(c.LoadSceneMode, platform::LoadSceneMode::Single);
    EXPECT_TRUE(c.SystemLanguages.empty());
    EXPECT_EQ(c.CountTileClear, 10);
    EXPECT_FALSE(c.OptionCheckCharacter);
    EXPECT_EQ(c.CoinReward, 10);
    // A failed ASSERT leaves this helper before steps is indexed out of range, but the calling
    // test carries on.
    ASSERT_EQ(c.steps.size(), 2u);
    EXPECT_EQ(c.steps[0].min, 2);
    EXPECT_EQ(c.steps[0].max, 0);
    EXPECT_EQ(c.steps[1].min, 3);
    EXPECT_EQ(c.steps[1].max, 2);
    EXPECT_EQ(c.PriceBoosterBoom, 240);
    EXPECT_EQ(c.CountBoosterBoom, 3);
    EXPECT_FLOAT_EQ(c.MoveSpeed, 10.0f);
    EXPECT_FLOAT_EQ(c.RotateSpeed, 920.0f);
    EXPECT_FLOAT_EQ(c.MoveSpeedCharacter, 10.0f);
    EXPECT_TRUE(c.Materials.empty());
    EXPECT_EQ(c.LevelChangeMarterial, 3);
    EXPECT_TRUE(c.FeatureInfos.empty());
}

using GameConfigTest = Varno::testing::AssetsFixture;

TEST_F(GameConfigTest, MissingAssetGivesCodeDefaultsQuietly) {
    ExpectCodeDefaults(GameConfig::Instance());
    // Running without the asset is a normal state, so not even a warning is expected.
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(GameConfigTest, LoadsOnceAndKeepsTheFirstReadForTheRun) {
    Write("GameConfig", R"({"CoinReward": 25})");
    EXPECT_FALSE(GameConfig::IsLoaded());
    GameConfig& first = GameConfig::Instance();
    EXPECT_EQ(first.CoinReward, 25);
    // The file now says 99, but Instance must hand back the object it has already built. Only the
    // Unload below makes the next call read the file again.
    Write("GameConfig", R"({"CoinReward": 99})");
    EXPECT_EQ(&GameConfig::Instance(), &first);
    EXPECT_EQ(GameConfig::Instance().CoinReward, 25);
    GameConfig::Unload();
    EXPECT_EQ(GameConfig::Instance().CoinReward, 99);
}

TEST_F(GameConfigTest, UnusableFileFallsBackWhollyToDefaultsAndNamesTheFile) {
    // The first text is cut off, and the other two are valid JSON whose root is not an object.
    // Although the first one gives CoinReward as 5 before it breaks off, the result must still be
    // the default 10.
    for (const char* text : {R"({"CoinReward": 5,)", R"([1, 2])", "null"}) {
        SCOPED_TRACE(text);
        // Both resets matter in each pass: an error left from the last text would satisfy the
        // checks below, and an instance still loaded would keep the new text from being read.
        log_.Clear();
        GameConfig::Unload();
        Write("GameConfig", text);
        ExpectCodeDefaults(GameConfig::Instance());
        EXPECT_GE(Errors(), 1);
        EXPECT_TRUE(HasError(FileOf("GameConfig")));
    }
}

// The json part is a bare member without braces, because the test puts it into an object after
// RotateSpeed.
struct BadField {
    const char* json;
    const char* message;  // the error expected, after the file name
};

class GameConfigBadFieldTest : public GameConfigTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(GameConfigBadFieldTest, WrongFieldKeepsItsDefaultAndTheRestIsRead) {
    // Every case also carries a good field, which must still be applied.
    Write("GameConfig", std::string(R"({"RotateSpeed": 100, )") + GetParam().json + "}");
    const GameConfig& c = GameConfig::Instance();
    EXPECT_FLOAT_EQ(c.RotateSpeed, 100.0f);
    // Exactly one error is allowed, so a bad field must not be reported twice or drag the good
    // field with it.
    EXPECT_EQ(Errors(), 1);
    EXPECT_TRUE(HasError(FileOf("GameConfig") + ": field " + GetParam().message)) << log_.lines().front().text;
    // The faulty field kept its default: the code defaults pass once RotateSpeed is put back.
    GameConfig copy = c;
    copy.RotateSpeed = 920.0f;
    ExpectCodeDefaults(copy);
}

// The numbers mark separate limits. 3000000000 is whole but above the 32-bit maximum of
// 2147483647; 3.5e38 fits a double but not a float; 1e400 is beyond a double, whose maximum is
// about 1.8e308. In a list, an unreadable number is named by its index.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameConfigBadFieldTest,
    ::testing::Values(
        BadField{R"("CoinReward": "ten")", R"("CoinReward" must be a whole number; using the default)"},
        BadField{R"("CoinReward": 10.5)", R"("CoinReward" must be a whole number; using the default)"},
        BadField{R"("CoinReward": 3000000000)", R"("CoinReward" must be a whole number; using the default)"},
        BadField{R"("EnableDebug": "yes")", R"("EnableDebug" must be true or false; using the default)"},
        BadField{R"("LoadSceneMode": "Sideways")",
                 R"("LoadSceneMode" must be one of Single, Additive; using the default)"},
        BadField{R"("LoadSceneMode": 7)", R"("LoadSceneMode" must be one of Single, Additive; using the default)"},
        BadField{R"("MoveSpeed": "fast")", R"("MoveSpeed" must be a number; using the default)"},
        BadField{R"("MoveSpeed": 3.5e38)",
                 R"("MoveSpeed" must be a number no larger than a float holds (3.4028235e+38); using the default)"},
        // Too large even for the JSON library: named with its field, never thrown.
        BadField{R"("MoveSpeed": 1e400)", R"("MoveSpeed" holds 1e400, a number too large to read; the field keeps its default)"},
        BadField{R"("SystemLanguages": [10, -1e999])",
                 R"("SystemLanguages[1]" holds -1e999, a number too large to read; the field keeps its default)"},
        BadField{R"("SystemLanguages": [10, "en"])",
                 R"("SystemLanguages" must be a list of whole numbers; using the default)"},
        BadField{R"("Materials": "bg")", R"("Materials" must be a list of texts; using the default)"},
        BadField{R"("steps": {"min": 1})", R"("steps" must be a list; using the default)"},
        BadField{R"("FeatureInfos": 5)", R"("FeatureInfos" must be a list; using the default)"}));

TEST_F(GameConfigTest, BadFeatureEntriesAreNamedByPathAndOnlyTheirPartIsLost) {
    Write("GameConfig", R"({"FeatureInfos": [
        {"featureType": "IceTrain", "levelUnlock": "many"},
        7,
        {"featureType": "Lava", "levelUnlock": 4},
        {"featureType": 5, "levelUnlock": 2, "icon": "i", "colour": "red"}]})");
    const GameConfig& c = GameConfig::Instance();
    // The 7 is not an object and is dropped, so later entries move up: file entry 2 loads as index
    // 1 and file entry 3 as index 2. The logged paths keep the positions of the file.
    ASSERT_EQ(c.FeatureInfos.size(), 3u);
    EXPECT_EQ(c.FeatureInfos[0].featureType, FeatureType::IceTrain);
    EXPECT_EQ(c.FeatureInfos[0].levelUnlock, 0);
    // An unknown feature name becomes None, but the levelUnlock beside it is kept.
    EXPECT_EQ(c.FeatureInfos[1].featureType, FeatureType::None);
    EXPECT_EQ(c.FeatureInfos[1].levelUnlock, 4);
    // A feature may also be given by number; 5 reads as PortalTrain.
    EXPECT_EQ(c.FeatureInfos[2].featureType, FeatureType::PortalTrain);
    EXPECT_EQ(c.FeatureInfos[2].icon, "i");
    const std::string f = FileOf("GameConfig") + ": field ";
    EXPECT_TRUE(HasError(f + R"("FeatureInfos[0].levelUnlock" must be a whole number)"));
    EXPECT_TRUE(HasError(f + R"("FeatureInfos[1]" must be an object; entry skipped)"));
    EXPECT_TRUE(HasError(f + R"("FeatureInfos[2].featureType" must be one of None, IcePassenger)"));
    // The unknown colour field is logged as a warning and so is not among the three errors.
    EXPECT_EQ(Errors(), 3);
    EXPECT_TRUE(log_.Contains(FileOf("GameConfig") + R"(: unknown field "FeatureInfos[3].colour"; ignored)",
                              platform::LogLevel::Warning));
}

TEST_F(GameConfigTest, FloatsAtTheEdgeOfTheirRangeAreRead) {
    // What the JSON writer gives for ±FLT_MAX: above FLT_MAX as a double, yet it is FLT_MAX.
    Write("GameConfig", R"({"MoveSpeed": 3.4028235e+38, "RotateSpeed": -3.4028235e38, "MoveSpeedCharacter": 1e-45})");
    const GameConfig& c = GameConfig::Instance();
    // Compared exactly, without tolerance: the float nearest to 3.4028235e38 is the largest float,
    // so a range check made on the double would wrongly refuse it.
    EXPECT_EQ(c.MoveSpeed, std::numeric_limits<float>::max());
    EXPECT_EQ(c.RotateSpeed, -std::numeric_limits<float>::max());
    // The smallest positive float is about 1.4e-45. The given 1e-45 is nearer to it than to zero,
    // so it must not vanish.
    EXPECT_EQ(c.MoveSpeedCharacter, std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(GameConfigTest, UnknownTopLevelFieldIsAWarningOnly) {
    Write("GameConfig", R"({"CoinRewrd": 50})");
    // The misspelt key sets nothing, so CoinReward stays at its default instead of 50.
    EXPECT_EQ(GameConfig::Instance().CoinReward, 10);
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(Warnings(), 1);
    EXPECT_TRUE(log_.Contains(R"(unknown field "CoinRewrd")"));
}

TEST_F(GameConfigTest, ShippedConfigurationLoadsCleanly) {
    // Must come before the first Instance call, since whatever that call reads is kept.
    UseShippedAssets();
    const GameConfig& c = GameConfig::Instance();
    // The text after << is evaluated only when the check fails, and then the log has a first line
    // to show.
    EXPECT_TRUE(log_.lines().empty()) << log_.lines().front().text;
    EXPECT_EQ(c.CoinReward, 10);
    EXPECT_FLOAT_EQ(c.MoveSpeed, 10.0f);
    EXPECT_FLOAT_EQ(c.RotateSpeed, 920.0f);
    EXPECT_FLOAT_EQ(c.MoveSpeedCharacter, 10.0f);
    // Each band's feature is the one the level after it brings (the level content test checks it).
    const std::vector<FeatureType> order{FeatureType::PortalPassenger, FeatureType::PortalTrain,
                                         FeatureType::IcePassenger, FeatureType::HiddenPassenger,
                                         FeatureType::IceTrain};
    ASSERT_EQ(c.FeatureInfos.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(c.FeatureInfos[i].featureType, order[i]);
        // With a span of at least 1, no shipped band leans on the rule that smaller spans count as
        // one level.
        EXPECT_GE(c.FeatureInfos[i].levelUnlock, 1);
        EXPECT_FALSE(c.FeatureInfos[i].icon.empty());
        EXPECT_FALSE(c.FeatureInfos[i].tile.empty());
    }
}

// ---- Feature bands ----

GameConfig WithSpans(std::vector<int> spans) {
    GameConfig c;
    // The number goes into levelUnlock, which the band code treats as how many levels the entry
    // covers, not as a level number. Spans 5 and 10 therefore give levels 1 to 5 and 6 to 15.
    for (int s : spans) c.FeatureInfos.push_back(FeatureInfo{FeatureType::None, s, "", ""});
    return c;
}

/// Index of the entry in the list, or -1 for none.
int IndexOf(const GameConfig& c, const FeatureInfo* f) {
    // The subtraction is valid only if f points into the list of this same config, not into a copy
    // of it.
    return f ? static_cast<int>(f - c.FeatureInfos.data()) : -1;
}

// When no entry covers the level, first and last are expected to be 1 and 0, an empty range.
struct BandCase {
    std::vector<int> spans;
    int level;
    int entry;  // -1: none
    int first, last;
};

class FeatureBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(FeatureBandTest, LevelFallsInTheBandItsEntryCovers) {
    const BandCase& p = GetParam();
    GameConfig c = WithSpans(p.spans);
    EXPECT_EQ(IndexOf(c, c.GetFeatureForLevel(p.level)), p.entry);
    // -7 appears in no case, so a leftover -7 would show that TryGetBand returned without setting
    // its outputs, which it must do even when it returns false.
    int first = -7, last = -7;
    EXPECT_EQ(c.TryGetBand(p.level, first, last), p.entry >= 0);
    EXPECT_EQ(first, p.first);
    EXPECT_EQ(last, p.last);
}

// Spans 3, 0 and 5 show how the bands add up: levels 1 to 3, then level 4 alone because 0 counts
// as one, then 5 to 9. Level 10 is past the end and has no band.
INSTANTIATE_TEST_SUITE_P(Cases, FeatureBandTest,
                         ::testing::Values(BandCase{{5, 10}, 0, -1, 1, 0},        //
                                           BandCase{{5, 10}, -3, -1, 1, 0},       //
                                           BandCase{{}, 1, -1, 1, 0},             //
                                           BandCase{{}, 50, -1, 1, 0},            //
                                           BandCase{{5, 10}, 1, 0, 1, 5},         //
                                           BandCase{{5, 10}, 5, 0, 1, 5},         //
                                           BandCase{{5, 10}, 6, 1, 6, 15},        //
                                           BandCase{{5, 10}, 15, 1, 6, 15},       //
                                           BandCase{{5, 10}, 16, -1, 1, 0},       //
                                           BandCase{{3, 0, 5}, 4, 1, 4, 4},       // 0 counts as one level
                                           BandCase{{3, 0, 5}, 5, 2, 5, 9},       //
                                           BandCase{{1, -4, 1}, 2, 1, 2, 2},      // so does a negative span
                                           BandCase{{1, -4, 1}, 3, 2, 3, 3},      //
                                           BandCase{{3, 0, 5}, 10, -1, 1, 0}));

struct UnlockCase {
    int prev, next;
    int entry;  // -1: none
};

class CheckFeatureUnlockedTest : public ::testing::TestWithParam<UnlockCase> {};

// The result is the band that holds prev, provided next lies outside it. From 5 to 6 gives entry
// 0, and 15 to 16 gives entry 1 although no band follows. From 0 to 1 gives none, because level 0
// has no band to leave. From 1 to 15 gives entry 0, the band left, not the one reached. Going back
// from 6 to 5 counts as leaving too.
TEST_P(CheckFeatureUnlockedTest, LeavingABandUnlocksItsFeature) {
    GameConfig c = WithSpans({5, 10});
    EXPECT_EQ(IndexOf(c, c.CheckFeatureUnlocked(GetParam().prev, GetParam().next)), GetParam().entry);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckFeatureUnlockedTest,
                         ::testing::Values(UnlockCase{5, 6, 0}, UnlockCase{4, 5, -1}, UnlockCase{15, 16, 1},
                                           UnlockCase{16, 17, -1}, UnlockCase{0, 1, -1}, UnlockCase{1, 15, 0},
                                           UnlockCase{6, 5, 1}));

// Both entries hold the same values, but level 2 is in the first band and level 3 in the second.
// Comparing entries by value would see no change and miss the unlock, so they must be told apart
// by position or address.
TEST(FeatureBandIdentity, EntriesWithEqualValuesAreStillDifferentBands) {
    GameConfig c = WithSpans({2, 2});
    EXPECT_EQ(IndexOf(c, c.CheckFeatureUnlocked(2, 3)), 0);
}

}  // namespace
