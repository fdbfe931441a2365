/*
 * Checks that the two save records, UserData and SettingData, notify their listeners and save when
 * set, turn negative balances into zero, choose the next level, and survive being written to JSON
 * and read back. Tests that look at stored text use the records owned by the fixture's manager,
 * while the JSON and replay tests build records of their own. The level tests reseed the shared
 * random generator before each measured run, because PrepareNextLevel draws from it.
 */
#include "_Varno/Data/UserData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <functional>
#include <limits>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "_Varno/Data/SaveDataFixture.h"
#include "_Varno/Data/SettingData.h"
#include "platform/math/Random.h"

namespace Varno::testing {
namespace {

using Data::SettingData;
using Data::UserData;

// One balance under test: its JSON key and the member pointers that set and read it, so a single
// test body serves each balance.
struct BalanceCase {
    const char* key;
    void (UserData::*set)(int64_t);
    int64_t (UserData::*get)() const;
};

// GoogleTest picks this overload up by argument lookup and shows the key in failure output instead
// of the bytes of the struct.
void PrintTo(const BalanceCase& c, std::ostream* os) { *os << c.key; }

class BalanceTest : public SaveDataFixture, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(BalanceTest, NegativeIsStoredAsZeroAndStillNotifiesAndSaves) {
    const BalanceCase& c = GetParam();
    auto& user = Manager().UserData();
    int events = 0;
    // The listener refers to a local and is not removed here, so nothing may raise this event
    // after the test body returns.
    user.OnValueChanged.AddListener([&] { ++events; });

    (user.*c.set)(70);
    EXPECT_EQ((user.*c.get)(), 70);
    (user.*c.set)(-5);
    EXPECT_EQ((user.*c.get)(), 0);
    EXPECT_EQ(events, 2);
    // The quotes round the key keep Coin from matching CoinFake, and the comma after the 0 makes
    // sure that 0 is the whole value.
    EXPECT_NE(Stored("UserData").find("\"" + std::string(c.key) + "\":0,"), std::string::npos);
    (user.*c.set)(INT64_MAX);
    EXPECT_EQ((user.*c.get)(), INT64_MAX);
    // The digits must be exact. A value that passed through a double on its way to the text would
    // come out as 9223372036854775808, one too high.
    EXPECT_NE(Stored("UserData").find("\"" + std::string(c.key) + "\":9223372036854775807"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Balances, BalanceTest,
                         ::testing::Values(BalanceCase{"Coin", &UserData::SetCoin, &UserData::Coin},
                                           BalanceCase{"CoinFake", &UserData::SetCoinFake, &UserData::CoinFake},
                                           BalanceCase{"Gold", &UserData::SetGold, &UserData::Gold},
                                           BalanceCase{"GoldFake", &UserData::SetGoldFake, &UserData::GoldFake},
                                           BalanceCase{"Ticket", &UserData::SetTicket, &UserData::Ticket},
                                           BalanceCase{"TicketFake", &UserData::SetTicketFake, &UserData::TicketFake}),
                         [](const auto& info) { return std::string(info.param.key); });

using RecordSetterTest = SaveDataFixture;

// Each pass deletes the stored document and then sets a field to the value it already has. The
// document can only come back if the setter saves without first comparing old and new values.
TEST_F(RecordSetterTest, EveryNotifyingSetterRaisesOnceEvenWhenUnchanged) {
    auto& user = Manager().UserData();
    auto& settings = Manager().SettingData();
    const std::vector<std::pair<const char*, std::function<void()>>> userSetters = {
        {"CurrentLevel", [&] { user.SetCurrentLevel(user.CurrentLevel()); }},
        {"UnlockedLevel", [&] { user.SetUnlockedLevel(user.UnlockedLevel()); }},
        {"IsFirstTimePlaying", [&] { user.SetIsFirstTimePlaying(user.IsFirstTimePlaying()); }},
        {"Coin", [&] { user.SetCoin(user.Coin()); }},
    };
    // These values are the defaults listed in kFreshSetting. If a default changes, both places
    // must change together, or the comparison of the stored text fails.
    const std::vector<std::pair<const char*, std::function<void()>>> settingSetters = {
        {"AlreadyRate", [&] { settings.SetAlreadyRate(false); }},
        {"Sound", [&] { settings.SetSound(true); }},
        {"Music", [&] { settings.SetMusic(true); }},
        {"MusicVolume", [&] { settings.SetMusicVolume(0.0f); }},
        {"SoundVolume", [&] { settings.SetSoundVolume(1.0f); }},
        {"Notification", [&] { settings.SetNotification(true); }},
        {"Vibration", [&] { settings.SetVibration(true); }},
        {"CountBlock", [&] { settings.SetCountBlock(true); }},
    };
    int userEvents = 0, settingEvents = 0;
    user.OnValueChanged.AddListener([&] { ++userEvents; });
    settings.OnValueChanged.AddListener([&] { ++settingEvents; });
    for (const auto& [name, set] : userSetters) {
        store().Delete("UserData");
        const int before = userEvents;
        set();
        EXPECT_EQ(userEvents, before + 1) << name;
        EXPECT_EQ(Stored("UserData"), kFreshUser) << name;
    }
    for (const auto& [name, set] : settingSetters) {
        store().Delete("SettingData");
        const int before = settingEvents;
        set();
        EXPECT_EQ(settingEvents, before + 1) << name;
        EXPECT_EQ(Stored("SettingData"), kFreshSetting) << name;
    }
    // The listener was already counting while the user setters ran, so exactly 8 also shows that
    // none of them raised the settings event.
    EXPECT_EQ(settingEvents, 8);
}

// The first four numbers are the state before the call and the level count passed to it; the last
// three are the state expected afterwards.
struct NextLevelCase {
    const char* name;
    int32_t total, levelMax, level, loopBefore;
    int32_t loop;  // expected; -1: drawn from [2, total)
    int32_t levelMaxAfter, levelAfter;
};

void PrintTo(const NextLevelCase& c, std::ostream* os) { *os << c.name; }

class PrepareNextLevelTest : public SaveDataFixture, public ::testing::WithParamInterface<NextLevelCase> {};

// The cases follow three rules. If CurrentLevelMax is below the total, the loop takes the old
// maximum and the maximum grows by one: 50 of 60 gives loop 50, maximum 51. Otherwise a level
// below the total gives loop 0. Otherwise the loop is drawn from 2 up to the total, or is 0 when
// there are two levels or fewer. The level number rises by one in each case but the INT32_MAX one.
TEST_P(PrepareNextLevelTest, ChoosesTheNextLevel) {
    const NextLevelCase& c = GetParam();
    auto& user = Manager().UserData();
    user.CurrentLevelMax = c.levelMax;
    user.CurrentLoop = c.loopBefore;
    user.SetCurrentLevel(c.level);
    int events = 0;
    // Added only after the starting state is set, because SetCurrentLevel raises the event too and
    // would spoil the count of one expected below.
    user.OnValueChanged.AddListener([&] { ++events; });

    // The same seed is set three times: to learn the first plain draw, to learn the draw expected
    // from the level range, and to put the generator back at its start for the call under test.
    platform::Random::InitState(77);
    const int firstPlainDraw = platform::Random::Range(0, 1000000);
    platform::Random::InitState(77);
    // The upper bound is exclusive, so three levels leave 2 as the only possible draw. With two
    // levels or fewer the range would be empty, and 0 is a mere placeholder that the table's cases
    // do not compare.
    const int expectedDraw = c.total > 2 ? platform::Random::Range(2, c.total) : 0;
    platform::Random::InitState(77);
    user.PrepareNextLevel(c.total);

    if (c.loop < 0) {
        EXPECT_EQ(user.CurrentLoop, expectedDraw);
    } else {
        EXPECT_EQ(user.CurrentLoop, c.loop);
        // No draw was made: the shared generator is where the seed left it.
        EXPECT_EQ(platform::Random::Range(0, 1000000), firstPlainDraw);
    }
    EXPECT_EQ(user.CurrentLevelMax, c.levelMaxAfter);
    EXPECT_EQ(user.CurrentLevel(), c.levelAfter);
    // One call may change the loop, the maximum and the level, yet listeners hear of it once.
    EXPECT_EQ(events, 1);
    EXPECT_NE(Stored("UserData").find("\"CurrentLoop\":" + std::to_string(user.CurrentLoop) + ","), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrepareNextLevelTest,
    ::testing::Values(
        NextLevelCase{"InOrderBeforeTheLast", 60, 60, 59, 0, 0, 60, 60},
        NextLevelCase{"PastTheLastDraws", 60, 60, 60, 0, -1, 60, 61},
        NextLevelCase{"FarPastTheLastDraws", 60, 60, 200, 17, -1, 60, 201},
        NextLevelCase{"ALevelBelowOneIsLevelOne", 60, 60, -1, 0, 0, 60, 2},
        NextLevelCase{"GrownListOffersNextNew", 60, 50, 1, 0, 50, 51, 2},
        NextLevelCase{"GrownListWhateverTheLevel", 60, 50, 300, 9, 50, 51, 301},
        NextLevelCase{"ReplayEndsOnceBackInRange", 60, 60, 10, 5, 0, 60, 11},
        NextLevelCase{"ThreeLevelsOnlyIndexTwo", 3, 3, 3, 0, -1, 3, 4},
        NextLevelCase{"TwoLevelsNothingToDraw", 2, 2, 5, 1, 0, 2, 6},
        NextLevelCase{"OneLevelNothingToDraw", 1, 1, 1, 0, 0, 1, 2},
        NextLevelCase{"NoLevelsNothingToDraw", 0, 0, 1, 0, 0, 0, 2},
        NextLevelCase{"LastLevelNumberDoesNotWrap", 60, 60, INT32_MAX, 0, -1, 60, INT32_MAX}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordSetterTest, ReplayDrawsCoverTwoToTotalMinusOneAndRepeatUnderASeed) {
    auto run = [](uint64_t seed) {
        platform::Random::InitState(seed);
        UserData user;
        user.CurrentLevelMax = 10;
        std::vector<int> loops;
        // Level, maximum and total are all 10, so the first call is already past the last level.
        // The level only rises from there, which makes each of the 400 calls a draw.
        user.SetCurrentLevel(10);
        for (int i = 0; i < 400; ++i) {
            user.PrepareNextLevel(10);
            loops.push_back(user.CurrentLoop);
        }
        return loops;
    };
    const auto loops = run(5);
    EXPECT_EQ(loops, run(5));
    EXPECT_NE(loops, run(6));
    const std::set<int> seen(loops.begin(), loops.end());
    // Indexes 0 and 1 must not turn up in replays, and neither may 10, the total itself.
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(UserDocumentTest, FloatsAlwaysCarryAPointAndReadBack) {
    UserData user;
    user.SetTimeFreeTicket(0.1f);
    // The text must be the short form of the float. Widened to a double, 0.1f would print as
    // 0.10000000149011612.
    EXPECT_NE(user.ToJson().find("\"TimeFreeTicket\":0.1,"), std::string::npos);
    UserData copy;
    std::string error;
    ASSERT_TRUE(copy.FromJson(user.ToJson(), error)) << error;
    EXPECT_EQ(copy.TimeFreeTicket(), 0.1f);

    // A value JSON cannot carry must not make our own document unreadable next run.
    user.SetTimeFreeTicket(std::numeric_limits<float>::quiet_NaN());
    EXPECT_NE(user.ToJson().find("\"TimeFreeTicket\":0.0,"), std::string::npos);
    SettingData settings;
    settings.SetSoundVolume(std::numeric_limits<float>::infinity());
    // For infinity the test asks only that the document can be read; it does not fix the number
    // written in its place.
    ASSERT_TRUE(SettingData().FromJson(settings.ToJson(), error)) << error;
}

/// Floats drawn over every finite bit pattern (so every exponent is as likely), and the edges by name.
class DocumentValues {
public:
    explicit DocumentValues(uint64_t seed) : rng_(seed) {}

    // About one draw in four is a named edge. The others turn 32 random bits into a float and try
    // again on infinity or NaN, which share one exponent of 256, so retries are rare.
    float Float() {
        using L = std::numeric_limits<float>;
        // 16777217 is 2^24 + 1, which a float cannot hold, so that entry is really 16777216.
        static const float kEdges[] = {0.0f, -0.0f, 1.0f, 0.1f, L::max(), -L::max(), std::nextafter(L::max(), 0.0f),
                                       L::min(), -L::min(), std::nextafter(L::min(), 0.0f), L::denorm_min(),
                                       -L::denorm_min(), 16777217.0f, 1e16f, 1e-4f, 9.999999e-5f};
        if (rng_() % 4 == 0) return kEdges[rng_() % std::size(kEdges)];
        for (;;) {
            const auto bits = static_cast<uint32_t>(rng_());
            float f;
            // Copying the bytes reads the bits as a float without breaking the aliasing rules, as
            // a pointer cast would.
            std::memcpy(&f, &bits, sizeof f);
            if (std::isfinite(f)) return f;
        }
    }
    int32_t Int32() {
        static const int32_t kEdges[] = {0, 1, -1, INT32_MAX, INT32_MIN};
        if (rng_() % 4 == 0) return kEdges[rng_() % std::size(kEdges)];
        return static_cast<int32_t>(rng_() >> (rng_() % 32));
    }
    /// Balances are never negative once set.
    int64_t Balance() {
        if (rng_() % 4 == 0) return rng_() % 2 ? INT64_MAX : 0;
        // Shifting by at least 1 clears the sign bit, so the cast cannot give a negative number.
        // Shifts of 1 to 63 leave 63 down to 1 random bits, which mixes huge balances with tiny
        // ones.
        return static_cast<int64_t>(rng_() >> (1 + rng_() % 63));
    }
    bool Bool() { return rng_() % 2; }

private:
    std::mt19937_64 rng_;
};

TEST(UserDocumentTest, EveryDocumentWrittenReadsBackIdentical) {
    // The seed is fixed, so a failing document turns up again at the same step on the next run.
    DocumentValues draw(20240611);
    for (int i = 0; i < 3000; ++i) {
        UserData user;
        user.CurrentLoop = draw.Int32();
        user.CurrentLevelMax = draw.Int32();
        user.SetTimeFreeTicket(draw.Float());
        // The number drawn need not belong to a named language; whatever the record writes for it
        // must still read back the same.
        user.SetSystemLanguage(static_cast<platform::SystemLanguage>(draw.Int32()));
        user.SetCurrentLevel(draw.Int32());
        user.SetUnlockedLevel(draw.Int32());
        user.SetCoin(draw.Balance());
        user.SetCoinFake(draw.Balance());
        user.SetGold(draw.Balance());
        user.SetGoldFake(draw.Balance());
        user.SetTicket(draw.Balance());
        user.SetTicketFake(draw.Balance());
        user.SetIsFirstTimePlaying(draw.Bool());
        const std::string written = user.ToJson();
        UserData read;
        std::string error;
        ASSERT_TRUE(read.FromJson(written, error)) << written << ": " << error;
        ASSERT_EQ(read.ToJson(), written);
        // A writer that dropped the sign of -0.0 would produce equal texts above, and == treats
        // both zeros as equal, so the sign needs its own check.
        ASSERT_EQ(std::signbit(read.TimeFreeTicket()), std::signbit(user.TimeFreeTicket())) << written;

        SettingData settings;
        settings.SetAlreadyRate(draw.Bool());
        settings.SetSound(draw.Bool());
        settings.SetMusic(draw.Bool());
        settings.SetSoundVolume(draw.Float());
        settings.SetMusicVolume(draw.Float());
        settings.SetNotification(draw.Bool());
        settings.SetVibration(draw.Bool());
        settings.SetCountBlock(draw.Bool());
        const std::string savedSettings = settings.ToJson();
        SettingData readSettings;
        ASSERT_TRUE(readSettings.FromJson(savedSettings, error)) << savedSettings << ": " << error;
        ASSERT_EQ(readSettings.ToJson(), savedSettings);
        // The floats are compared as well as the texts, because a writer that rounded too much
        // could give the same text twice and still lose the value.
        ASSERT_EQ(readSettings.SoundVolume(), settings.SoundVolume()) << savedSettings;
        ASSERT_EQ(readSettings.MusicVolume(), settings.MusicVolume()) << savedSettings;
    }
}

}  // namespace
}  // namespace Varno::testing
