/*
 * Checks how the data manager reads, repairs, saves and backs up its three stored JSON documents:
 * user data, settings and the saved game. A typical test puts text in the store, lets Manager()
 * create the manager, which reads that text and writes it back, and then compares values, stored
 * text and log lines. ResetInstance stands for a restart, since the next Manager() call reads the
 * store anew. Documents that cannot be read are moved to a backup key and replaced by fresh ones,
 * while merely odd values are corrected in place.
 */
#include "_Varno/Data/DataManager.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "_Varno/Data/SaveDataFixture.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "platform/services/Haptics.h"
#include "platform/io/KeyValueStore.h"
#include "platform/io/Log.h"

namespace Varno::testing {
namespace {

using platform::LogLevel;

using DataManagerTest = SaveDataFixture;

TEST_F(DataManagerTest, FreshInstallWritesAllThreeDocumentsByteForByte) {
    Manager();
    // Creating the manager is enough to write the documents; no setter has been called.
    EXPECT_EQ(Stored("UserData"), kFreshUser);
    EXPECT_EQ(Stored("SettingData"), kFreshSetting);
    EXPECT_EQ(Stored("SaveGameData"), "{}");

    // Nothing was stored, so nothing is echoed; the settings save still reports the switch.
    EXPECT_FALSE(log_.Contains("User Data: "));
    EXPECT_FALSE(log_.Contains("Setting Data: "));
    EXPECT_FALSE(log_.Contains("Game Data: "));
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
    EXPECT_TRUE(log_.Contains("Set vibration to True", LogLevel::Info));
    // The logged switch is also passed on to the device's haptics, so both have to agree.
    EXPECT_TRUE(platform::Haptics::Enabled());
}

// Reading is tolerant about order, unknown keys and missing keys, but writing has one fixed form,
// so a document is normalized by its first load.
TEST_F(DataManagerTest, StoredDocumentsAreEchoedReadAndWrittenBackInSavedOrder) {
    // Keys out of order, an unknown key, an integer where a float is saved: all accepted.
    const std::string user =
        R"({"Coin":250,"CurrentLevel":7,"Extra":"x","SystemLanguage":10,"TimeFreeTicket":3,)"
        R"("CurrentLoop":4,"CurrentLevelMax":60,"IsFirstTimePlaying":true,"GoldFake":2})";
    // Five of the eight settings are missing here and come back with their fresh values in the
    // document written below.
    const std::string setting = R"({"Vibration":false,"MusicVolume":0.25,"Sound":false})";
    const std::string game = R"({"Anything":[1,2]})";
    store().SetString("UserData", user);
    store().SetString("SettingData", setting);
    store().SetString("SaveGameData", game);

    auto& dm = Manager();
    EXPECT_TRUE(log_.Contains("User Data: " + user, LogLevel::Info));
    EXPECT_TRUE(log_.Contains("Setting Data: " + setting, LogLevel::Info));
    EXPECT_TRUE(log_.Contains("Game Data: " + game, LogLevel::Info));
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0);

    EXPECT_EQ(dm.UserData().CurrentLevel(), 7);
    EXPECT_EQ(dm.UserData().SystemLanguage(), platform::SystemLanguage::English);
    // The keys are back in saved order, Extra is gone, the ticket time 3 is written as 3.0, and
    // fields that were not stored, such as Gold, appear with their defaults.
    EXPECT_EQ(Stored("UserData"),
              R"({"CurrentLoop":4,"CurrentLevelMax":60,"TimeFreeTicket":3.0,"SystemLanguage":10,"CurrentLevel":7,)"
              R"("UnlockedLevel":0,"Coin":250,"CoinFake":0,"Gold":0,"GoldFake":2,"Ticket":0,"TicketFake":0,)"
              R"("IsFirstTimePlaying":true})");
    EXPECT_EQ(Stored("SettingData"),
              R"({"AlreadyRate":false,"Sound":false,"Music":true,"SoundVolume":1.0,"MusicVolume":0.25,)"
              R"("Notification":true,"Vibration":false,"CountBlock":true})");
    // The stored Anything key is unknown to the record and is dropped on the way back, without a
    // warning.
    EXPECT_EQ(Stored("SaveGameData"), "{}");
    EXPECT_TRUE(log_.Contains("Set vibration to False", LogLevel::Info));
    EXPECT_FALSE(platform::Haptics::Enabled());
}

TEST_F(DataManagerTest, MissingKeysKeepFreshValuesAndNegativeBalancesReadAsZero) {
    // The ticket value is the lowest a 64-bit integer can hold; it must be read without overflow
    // and, like -5 and -1, come out as 0.
    store().SetString("UserData", R"({"Coin":-5,"Gold":-1,"TicketFake":-9223372036854775808,"CoinFake":12})");
    auto& user = Manager().UserData();
    EXPECT_EQ(user.CurrentLevel(), 1);
    EXPECT_EQ(user.Coin(), 0);
    EXPECT_EQ(user.Gold(), 0);
    EXPECT_EQ(user.TicketFake(), 0);
    EXPECT_EQ(user.CoinFake(), 12);
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0);
}

// Only these two fields are corrected on load, each with a warning; the rest of the document is
// kept, so one odd value does not cost the player the save.
TEST_F(DataManagerTest, AStoredLevelBelowOneIsLevelOneAndALanguageOutsideTheTableTheDefault) {
    struct Case {
        const char* name;
        const char* fields;  // CurrentLevel and SystemLanguage as stored
        int32_t level;
        int32_t language;
        // Null means that the load must not warn at all.
        const char* warning;  // the one warning, or none
    };
    // Level 0 becomes 1 and language 16 becomes 0, with one warning each. Language 0 is accepted
    // silently because it stands for no choice yet, although the table does not list it.
    const Case cases[] = {
        {"the lowest level a save can hold", R"("CurrentLevel":-2147483648,"SystemLanguage":14)", 1, 14,
         "CurrentLevel -2147483648 is below 1"},
        {"level 0", R"("CurrentLevel":0,"SystemLanguage":10)", 1, 10, "CurrentLevel 0 is below 1"},
        {"a language the table does not have", R"("CurrentLevel":3,"SystemLanguage":16)", 3, 0,
         "SystemLanguage 16 is not a language of the table"},
        {"a number that is no language", R"("CurrentLevel":3,"SystemLanguage":-7)", 3, 0,
         "SystemLanguage -7 is not a language of the table"},
        {"a language of the table", R"("CurrentLevel":3,"SystemLanguage":14)", 3, 14, nullptr},
        {"no language chosen yet", R"("CurrentLevel":3,"SystemLanguage":0)", 3, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table holds languages 10 and 14; it is set again for each row because the
        // configuration is unloaded at the row's end.
        DataScripts::GameConfig::Instance().SystemLanguages = {platform::SystemLanguage::English,
                                                               platform::SystemLanguage::French};
        // Every other value stays as stored, also those no setter bounds.
        const std::string rest = R"("CurrentLoop":-3,"UnlockedLevel":-4,"Coin":7,"CurrentLevelMax":-1)";
        store().SetString("UserData", "{" + std::string(c.fields) + "," + rest + "}");
        // Drops the manager of the row before, so that Manager() reads the new text; the log is
        // cleared so the warning count belongs to this row alone.
        Data::DataManager::ResetInstance();
        log_.Clear();
        const Data::UserData& user = Manager().UserData();
        EXPECT_EQ(user.CurrentLevel(), c.level);
        EXPECT_EQ(static_cast<int32_t>(user.SystemLanguage()), c.language);
        EXPECT_EQ(user.CurrentLoop, -3);
        EXPECT_EQ(user.UnlockedLevel(), -4);
        EXPECT_EQ(user.Coin(), 7);
        EXPECT_EQ(user.CurrentLevelMax, -1);
        // The correction must reach the store as well. The two fields are neighbours in saved
        // order, so one search covers both, for example "SystemLanguage":0,"CurrentLevel":3, in
        // the third row.
        EXPECT_NE(Stored("UserData").find(R"("SystemLanguage":)" + std::to_string(c.language) + R"(,"CurrentLevel":)" +
                                          std::to_string(c.level) + ","),
                  std::string::npos)
            << Stored("UserData");
        ASSERT_EQ(log_.Count(LogLevel::Warning), c.warning ? 1 : 0);
        if (c.warning) {
            EXPECT_TRUE(log_.Contains(c.warning, LogLevel::Warning));
        }
        // Discards the changed table so that it does not leak into later tests.
        DataScripts::GameConfig::Unload();
    }
}

// One unreadable document: the key it is stored under, its text, and the reason the warning has to
// give.
struct DamagedCase {
    const char* key;
    std::string text;
    const char* problem;  // part of the warning
};

// GoogleTest finds this by argument type when it prints a parameter. The cut at 60 characters
// keeps the deeply nested case, over 600 characters long, from flooding the output.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.key << " <- " << c.text.substr(0, 60); }

class DamagedDocumentTest : public SaveDataFixture, public ::testing::WithParamInterface<DamagedCase> {};

// The player's text is never thrown away: it is copied unchanged to the backup key before the
// fresh record takes its place.
TEST_P(DamagedDocumentTest, IsKeptUnderBackupKeyAndTheRecordStartsFresh) {
    const DamagedCase& c = GetParam();
    store().SetString(c.key, c.text);
    Manager();

    const std::string key = c.key;
    EXPECT_EQ(Stored(key + ".damaged"), c.text);
    // What a new install would hold under the same key.
    const std::string fresh = key == "UserData" ? kFreshUser : key == "SettingData" ? kFreshSetting : "{}";
    EXPECT_EQ(Stored(key), fresh);
    ASSERT_EQ(log_.Count(LogLevel::Warning), 1);
    // Takes the first warning; the count checked above guarantees that there is exactly one.
    const std::string warning = [&] {
        for (const auto& l : log_.lines())
            if (l.level == LogLevel::Warning) return l.text;
        return std::string();
    }();
    // The quotes are part of the search, so the plain key cannot be matched by the backup key,
    // which goes on with .damaged before its closing quote.
    EXPECT_NE(warning.find("\"" + key + "\""), std::string::npos) << warning;
    EXPECT_NE(warning.find("\"" + key + ".damaged\""), std::string::npos) << warning;
    EXPECT_NE(warning.find(c.problem), std::string::npos) << warning;
    // The damaged text is still echoed first, as every stored document is.
    EXPECT_TRUE(log_.Contains(std::string(key == "UserData" ? "User" : key == "SettingData" ? "Setting" : "Game") +
                              " Data: " + c.text));
    // The other records are untouched by one bad document.
    for (const char* other : {"UserData", "SettingData", "SaveGameData"}) {
        // A backup key for another document would mean that it had been treated as damaged too.
        if (key != other) {
            EXPECT_FALSE(store().Has(std::string(other) + ".damaged"));
        }
    }
}

// The cases cover text that does not parse, a top level that is no object, a field of the wrong
// type, and numbers out of range. 4294967296 is 2 to the 32nd, too large for a 32-bit level. 1e400
// is too large even for a double, while 3.5e38 fits a double but exceeds the float maximum of
// about 3.4028e38, so the two fail with different messages. The last case nests 300 arrays where
// 256 levels are the limit.
INSTANTIATE_TEST_SUITE_P(
    Documents, DamagedDocumentTest,
    ::testing::Values(DamagedCase{"UserData", R"({"Coin":12,"CurrentLev)", "not valid JSON"},
                      DamagedCase{"UserData", "null", "not a JSON object but null"},
                      DamagedCase{"UserData", "[1,2,3]", "not a JSON object but array"},
                      DamagedCase{"UserData", "", "not valid JSON"},
                      DamagedCase{"UserData", R"({"Coin":500,"Gold":"lots"})", "field \"Gold\" is string"},
                      DamagedCase{"UserData", R"({"CurrentLevel":2.5})", "field \"CurrentLevel\" is not a whole number"},
                      DamagedCase{"UserData", R"({"CurrentLevel":4294967296})", "field \"CurrentLevel\" is out of range"},
                      DamagedCase{"UserData", R"({"IsFirstTimePlaying":1})", "field \"IsFirstTimePlaying\" is number"},
                      DamagedCase{"UserData", R"({"Coin":null})", "field \"Coin\" is null"},
                      DamagedCase{"UserData", R"({"Coin":12345,"TimeFreeTicket":1e400})",
                                  "field \"TimeFreeTicket\" holds 1e400, a number too large to read"},
                      DamagedCase{"UserData", R"({"Coin":12345,"TimeFreeTicket":3.5e38})",
                                  "field \"TimeFreeTicket\" is out of range"},
                      DamagedCase{"SettingData", "{\"Sound\":tru", "not valid JSON"},
                      DamagedCase{"SettingData", "null", "not a JSON object but null"},
                      DamagedCase{"SettingData", "[]", "not a JSON object but array"},
                      DamagedCase{"SettingData", R"({"SoundVolume":"loud"})", "field \"SoundVolume\" is string"},
                      DamagedCase{"SettingData", R"({"Vibration":"false"})", "field \"Vibration\" is string"},
                      DamagedCase{"SaveGameData", "{{", "not valid JSON"},
                      DamagedCase{"SaveGameData", "null", "not a JSON object but null"},
                      DamagedCase{"SaveGameData", "[{}]", "not a JSON object but array"},
                      DamagedCase{"SaveGameData", R"({"Board":)" + std::string(300, '[') + std::string(300, ']') + "}",
                                  "nested deeper than 256 levels, in field \"Board[0][0]"}));

// The largest float is legal and must not be taken for an out-of-range number, or a save the game
// wrote itself would be set aside as damaged.
TEST_F(DataManagerTest, FloatsAtTheEdgeOfTheirRangeSurviveEveryRestart) {
    // Read as a double, a float's largest value written shortest is a little above the float maximum.
    store().SetString("UserData", R"({"Coin":12345,"TimeFreeTicket":3.4028234e38})");
    store().SetString("SettingData", R"({"SoundVolume":-3.4028235e+38,"MusicVolume":3.4028235e+38})");
    // The first run reads the text above, the later ones what the manager wrote, so a value that
    // drifted or was refused after saving would show.
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        Data::DataManager::ResetInstance();
        auto& dm = Manager();
        EXPECT_EQ(dm.UserData().Coin(), 12345);
        EXPECT_EQ(dm.UserData().TimeFreeTicket(), std::numeric_limits<float>::max());
        EXPECT_EQ(dm.SettingData().SoundVolume(), -std::numeric_limits<float>::max());
        EXPECT_EQ(dm.SettingData().MusicVolume(), std::numeric_limits<float>::max());
        // Both spellings, 3.4028234e38 and 3.4028235e+38, round to the same float; the second is
        // the form that is saved.
        EXPECT_NE(Stored("UserData").find("\"TimeFreeTicket\":3.4028235e+38,"), std::string::npos);
        EXPECT_EQ(log_.Count(LogLevel::Warning), 0);
    }
}

// Coin and CurrentLevel are valid and come before the bad Gold, yet they stay at 0 and 1: fields
// take effect together or not at all.
TEST_F(DataManagerTest, AWrongFieldAppliesNothingOfItsDocument) {
    store().SetString("UserData", R"({"Coin":500,"CurrentLevel":9,"Gold":"lots"})");
    auto& user = Manager().UserData();
    EXPECT_EQ(user.Coin(), 0);
    EXPECT_EQ(user.CurrentLevel(), 1);
}

TEST_F(DataManagerTest, AnEarlierBackupIsNeverOverwritten) {
    store().SetString("UserData.damaged", "first");
    store().SetString("UserData.damaged.2", "second");
    store().SetString("UserData", "third");
    Manager();
    EXPECT_EQ(Stored("UserData.damaged"), "first");
    EXPECT_EQ(Stored("UserData.damaged.2"), "second");
    EXPECT_EQ(Stored("UserData.damaged.3"), "third");
    EXPECT_TRUE(log_.Contains("\"UserData.damaged.3\"", LogLevel::Warning));
}

// Listeners run in the order they were added, and the manager's saving one is there before a
// caller can add its own. A listener may therefore rely on the store being up to date.
TEST_F(DataManagerTest, ChangesAreSavedBeforeLaterSubscribersRun) {
    auto& user = Manager().UserData();
    std::string seenByLabel;
    user.OnValueChanged.AddListener([&] { seenByLabel = Stored("UserData"); });
    user.SetCoin(40);
    EXPECT_NE(seenByLabel.find("\"Coin\":40"), std::string::npos) << seenByLabel;
}

// Some changes alter only the record in memory. They are written with the next change that raises
// OnValueChanged, and until then the stored text stays as it was.
TEST_F(DataManagerTest, LanguageWaitsForTheNextNotifyingChange) {
    auto& user = Manager().UserData();
    int languageEvents = 0, valueEvents = 0;
    user.OnChangeLanguage.AddListener([&] { ++languageEvents; });
    user.OnValueChanged.AddListener([&] { ++valueEvents; });

    user.SetSystemLanguage(platform::SystemLanguage::French);
    // The language has its own event, so labels can follow at once although nothing has been
    // saved.
    EXPECT_EQ(languageEvents, 1);
    EXPECT_EQ(valueEvents, 0);
    EXPECT_EQ(Stored("UserData"), kFreshUser);

    // Neither this setter nor the plain field below notifies, so two more changes are now waiting.
    user.SetTimeFreeTicket(1.5f);
    user.CurrentLoop = 3;
    EXPECT_EQ(valueEvents, 0);
    EXPECT_EQ(Stored("UserData"), kFreshUser);

    user.SetUnlockedLevel(0);  // unchanged value still notifies, and carries the pending changes
    EXPECT_EQ(valueEvents, 1);
    const std::string doc = Stored("UserData");
    // One save carries the three waiting changes: loop 3, ticket time 1.5 and language 14, which
    // is French.
    EXPECT_NE(doc.find(R"("CurrentLoop":3,"CurrentLevelMax":0,"TimeFreeTicket":1.5,"SystemLanguage":14)"),
              std::string::npos)
        << doc;
}

TEST_F(DataManagerTest, SettingsSaveLogsAndMirrorsTheVibrationSwitch) {
    auto& settings = Manager().SettingData();
    // Creating the manager has already logged the switch once, so that line must go before the
    // checks below mean anything.
    log_.Clear();
    settings.SetVibration(false);
    EXPECT_TRUE(log_.Contains("Set vibration to False", LogLevel::Info));
    EXPECT_FALSE(platform::Haptics::Enabled());
    EXPECT_NE(Stored("SettingData").find("\"Vibration\":false"), std::string::npos);

    log_.Clear();
    settings.SetSound(false);  // any settings change saves, and re-applies the switch
    // The line appears again although the vibration value did not change, because the switch is
    // applied on each settings save.
    EXPECT_TRUE(log_.Contains("Set vibration to False", LogLevel::Info));
    settings.SetVibration(true);
    EXPECT_TRUE(log_.Contains("Set vibration to True", LogLevel::Info));
    EXPECT_TRUE(platform::Haptics::Enabled());
}

// SaveGame without an argument writes the current record; with one, it takes ownership of the new
// record and drops the old.
TEST_F(DataManagerTest, SaveGameReplacesTheRecordOnlyWhenOneIsGiven) {
    auto& dm = Manager();
    // Kept for comparing addresses, to tell whether the record itself was exchanged.
    Data::SaveGameData* before = &dm.SaveGameData();
    // With the key gone, finding it again proves that the call wrote it.
    store().Delete("SaveGameData");
    dm.SaveGame();
    EXPECT_EQ(&dm.SaveGameData(), before);
    EXPECT_EQ(Stored("SaveGameData"), "{}");

    auto replacement = std::make_unique<Data::SaveGameData>();
    // Taken before the move, since the unique pointer is empty afterwards.
    Data::SaveGameData* given = replacement.get();
    dm.SaveGame(std::move(replacement));
    EXPECT_EQ(&dm.SaveGameData(), given);

    store().Delete("SaveGameData");
    store().Delete("UserData");
    // Both deleted documents must come back from this one call.
    dm.SaveAllData();
    EXPECT_EQ(Stored("SaveGameData"), "{}");
    EXPECT_EQ(Stored("UserData"), kFreshUser);
}

// Uses a real file in a temporary directory, so the values have to pass through the disk and not
// just through a store kept in memory.
TEST_F(DataManagerTest, ProgressSurvivesARestartOnAFileStore) {
    // A writable array, because mkdtemp replaces the six X characters in place with the name it
    // has chosen.
    char pattern[] = "/tmp/varno-save-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;

    platform::KeyValueStore::SetCurrent(platform::KeyValueStore::Open(dir));
    Manager().UserData().SetCoin(99);
    Manager().SettingData().SetMusicVolume(0.5f);
    // The manager goes before the store it saves to is closed; the new manager below then has only
    // the file to read from.
    Data::DataManager::ResetInstance();
    platform::KeyValueStore::SetCurrent(nullptr);  // closes the file, as quitting does

    platform::KeyValueStore::SetCurrent(platform::KeyValueStore::Open(dir));
    EXPECT_EQ(Manager().UserData().Coin(), 99);
    EXPECT_EQ(Manager().SettingData().MusicVolume(), 0.5f);
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0);

    // Manager and store are let go before their directory is deleted.
    Data::DataManager::ResetInstance();
    platform::KeyValueStore::SetCurrent(nullptr);
    std::filesystem::remove_all(dir);
}

// The store can rebuild itself from its records when the index is unreadable, so the player's save
// outlives a file that was cut short.
TEST_F(DataManagerTest, ProgressSurvivesDamageToTheStoresKeyIndex) {
    char pattern[] = "/tmp/varno-save-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const std::filesystem::path file = std::filesystem::path(dir) / platform::KeyValueStore::kFileName;
    // One session of the app: open the store, use the manager, drop it, and close the file. The
    // order matters, as the next session must find a finished file and no manager left in memory.
    const auto run = [&](const std::function<void(Data::DataManager&)>& play) {
        platform::KeyValueStore::SetCurrent(platform::KeyValueStore::Open(dir));
        play(Manager());
        Data::DataManager::ResetInstance();
        platform::KeyValueStore::SetCurrent(nullptr);
    };
    run([](Data::DataManager& dm) { dm.UserData().SetCoin(12345); });
    // The key index is the file's last page.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);

    // The first restart meets the cut file and recovers it; the second must find an ordinary store
    // and have nothing to report.
    for (int restart = 0; restart < 2; ++restart) {
        SCOPED_TRACE(restart);
        log_.Clear();
        run([](Data::DataManager& dm) { EXPECT_EQ(dm.UserData().Coin(), 12345); });
        EXPECT_EQ(log_.Count(LogLevel::Warning), restart == 0 ? 1 : 0);
        // The 3 records are the three documents, all written when the manager was first created.
        if (restart == 0) {
            EXPECT_TRUE(log_.Contains("recovered 3 records into a fresh store", LogLevel::Warning));
        }
        EXPECT_EQ(log_.Count(LogLevel::Error), 0);
    }
    // The cut file is kept beside the new one, as damaged documents are kept inside the store.
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Varno::testing
