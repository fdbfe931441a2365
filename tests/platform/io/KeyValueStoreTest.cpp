#include "platform/io/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/DataDirectory.h"
#include "platform/io/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// Runs SQL on a file directly, as support would with the sqlite3 command.
void RawSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/kvstore-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        file_ = dir_ / KeyValueStore::kFileName;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::unique_ptr<KeyValueStore> Open() { return KeyValueStore::Open(dir_.string()); }

    fs::path dir_;
    fs::path file_;
};

TEST_F(KeyValueStoreTest, ValuesSurviveReopenAndSitInOnePlainTable) {
    {
        LogCapture log;
        auto store = Open();
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->path(), file_.string());
        EXPECT_TRUE(store->SetString("UserData", "{\"Coin\":1}"));
        EXPECT_TRUE(store->SetString("UserData", "{\"Coin\":2}"));  // replaced, not duplicated
        EXPECT_TRUE(store->SetString("SaveGameData", "{}"));
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
    auto store = Open();
    EXPECT_EQ(store->GetString("UserData"), "{\"Coin\":2}");
    EXPECT_EQ(store->GetString("SaveGameData"), "{}");
    EXPECT_EQ(store->GetString("SettingData", "fresh"), "fresh");
    EXPECT_EQ(store->Get("SettingData"), std::nullopt);

    // What a player sees with: sqlite3 prefs.sqlite .schema / SELECT * FROM prefs
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &stmt, nullptr),
              SQLITE_OK);
    std::vector<std::string> tables;
    while (sqlite3_step(stmt) == SQLITE_ROW) tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'UserData'", -1, &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "{\"Coin\":2}");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    EXPECT_EQ(tables, std::vector<std::string>{"prefs"});
}

TEST_F(KeyValueStoreTest, DeleteAndHasAgreeAcrossReopen) {
    {
        auto store = Open();
        store->SetString("a", "1");
        store->SetString("b", "");
        EXPECT_TRUE(store->Has("a"));
        EXPECT_TRUE(store->Has("b"));  // an empty value is still a value
        EXPECT_FALSE(store->Has("c"));
        EXPECT_TRUE(store->Delete("a"));
        EXPECT_TRUE(store->Delete("never-set"));
        EXPECT_FALSE(store->Has("a"));
    }
    auto store = Open();
    EXPECT_FALSE(store->Has("a"));
    EXPECT_TRUE(store->Has("b"));
    EXPECT_EQ(store->GetString("a", "gone"), "gone");
}

TEST_F(KeyValueStoreTest, ManyKeysAndAwkwardTextRoundTrip) {
    const std::vector<std::pair<std::string, std::string>> awkward = {
        {"ünïcödé-ключ", "Zug 🚂 日本語 — \"quoted\" \\ back"},
        {"'; DROP TABLE prefs; --", "'); DELETE FROM prefs; --"},
        {"", "empty key"},
        {"nul", std::string("before\0after", 12)},
        {"big", std::string(100000, 'x')},
    };
    {
        auto store = Open();
        for (int i = 0; i < 500; ++i) ASSERT_TRUE(store->SetString("key" + std::to_string(i), std::to_string(i * 7)));
        for (const auto& [k, v] : awkward) ASSERT_TRUE(store->SetString(k, v));
    }
    auto store = Open();
    for (int i = 0; i < 500; ++i) EXPECT_EQ(store->GetString("key" + std::to_string(i)), std::to_string(i * 7));
    for (const auto& [k, v] : awkward) EXPECT_EQ(store->Get(k), v) << k;
}

struct DamagedCase {
    const char* name;
    std::function<void(const fs::path& file)> make;
    const char* reason;  // part of the logged line
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedStoreTest : public KeyValueStoreTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedStoreTest, IsReportedOnceAndLeftUntouched) {
    GetParam().make(file_);
    const std::string before = ReadBytes(file_);
    const auto entriesBefore = std::distance(fs::directory_iterator(dir_), fs::directory_iterator());
    {
        LogCapture log;
        auto store = Open();
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        const std::string& line = log.lines().front().text;
        EXPECT_NE(line.find(file_.string()), std::string::npos) << line;
        EXPECT_NE(line.find(GetParam().reason), std::string::npos) << line;
        EXPECT_NE(line.find("in memory only"), std::string::npos) << line;
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_TRUE(store->path().empty());

        // The run goes on in memory.
        EXPECT_TRUE(store->SetString("UserData", "{\"Coin\":9}"));
        EXPECT_EQ(store->GetString("UserData"), "{\"Coin\":9}");
        EXPECT_TRUE(store->Delete("UserData"));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    EXPECT_EQ(ReadBytes(file_), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), entriesBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreTest,
    ::testing::Values(
        DamagedCase{"Garbage",
                    [](const fs::path& f) { WriteBytes(f, std::string("this is no database \x01\x02\xff", 24) + std::string(5000, 'z')); },
                    "file is not a database"},
        DamagedCase{"OtherSchema",
                    [](const fs::path& f) { RawSql(f, "CREATE TABLE prefs (k INTEGER, v BLOB); INSERT INTO prefs VALUES (1, x'00');"); },
                    "unexpected layout"},
        DamagedCase{"PrefsIsAView",
                    [](const fs::path& f) { RawSql(f, "CREATE TABLE t (key TEXT, value TEXT); CREATE VIEW prefs AS SELECT * FROM t;"); },
                    "unexpected layout"},
        DamagedCase{"CorruptPages",
                    [](const fs::path& f) {
                        RawSql(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                                  "INSERT INTO prefs SELECT 'key' || i, printf('%.300c', 'v') FROM n;");
                        std::string bytes = ReadBytes(f);
                        ASSERT_GT(bytes.size(), 4096u * 4);
                        // Scribble over the second and third pages; the header stays valid.
                        for (size_t i = 4096; i < 4096 * 3; ++i) bytes[i] = static_cast<char>(i * 31);
                        WriteBytes(f, bytes);
                    },
                    "the database is damaged"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyValueStoreTest, FolderThatCannotBeMadeFallsBackToMemory) {
    WriteBytes(dir_ / "blocker", "a file where a folder should be");
    LogCapture log;
    auto store = KeyValueStore::Open((dir_ / "blocker" / "save").string());
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains((dir_ / "blocker" / "save" / "prefs.sqlite").string(), LogLevel::Error));
    EXPECT_TRUE(store->SetString("k", "v"));
}

TEST_F(KeyValueStoreTest, OpenMakesMissingFolders) {
    const fs::path nested = dir_ / "a" / "b";
    auto store = KeyValueStore::Open(nested.string());
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_TRUE(store->SetString("k", "v"));
    EXPECT_TRUE(fs::is_regular_file(nested / "prefs.sqlite"));
}

TEST_F(KeyValueStoreTest, LockedFileFailsTheWriteKeepsTheOldValueAndLogsOnce) {
    auto store = Open();
    ASSERT_TRUE(store->SetString("k", "old"));

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        EXPECT_FALSE(store->SetString("k", "new"));
        EXPECT_FALSE(store->SetString("k", "newer"));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(file_.string(), LogLevel::Error));
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(store->GetString("k"), "old");
    EXPECT_TRUE(store->SetString("k", "new"));
    EXPECT_EQ(Open()->GetString("k"), "new");
}

TEST_F(KeyValueStoreTest, CurrentIsInMemoryUntilAFileStoreIsSet) {
    EXPECT_FALSE(KeyValueStore::Current().IsPersistent());
    KeyValueStore::Current().SetString("k", "memory");

    KeyValueStore& opened = KeyValueStore::OpenCurrent(dir_.string());
    EXPECT_EQ(&opened, &KeyValueStore::Current());
    EXPECT_TRUE(KeyValueStore::Current().IsPersistent());
    EXPECT_EQ(KeyValueStore::Current().path(), file_.string());
    EXPECT_FALSE(KeyValueStore::Current().Has("k"));
    KeyValueStore::Current().SetString("k", "disk");

    KeyValueStore::SetCurrent(nullptr);
    EXPECT_FALSE(KeyValueStore::Current().IsPersistent());
    EXPECT_FALSE(KeyValueStore::Current().Has("k"));
    EXPECT_EQ(Open()->GetString("k"), "disk");
}

// --- where the store lives ---

struct DataDirCase {
    const char* name;
    const char* overrideDir;
    const char* trainPuzzle;  // nullptr: unset
    const char* xdg;
    const char* home;
    const char* expected;
};

void PrintTo(const DataDirCase& c, std::ostream* os) { *os << c.name; }

class DataDirectoryTest : public ::testing::TestWithParam<DataDirCase> {
protected:
    static void Put(const char* name, const char* value) {
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
};

TEST_P(DataDirectoryTest, Resolves) {
    const DataDirCase& c = GetParam();
    Put("TRAINPUZZLE_DATA_DIR", c.trainPuzzle);
    Put("XDG_DATA_HOME", c.xdg);
    Put("HOME", c.home);
    EXPECT_EQ(DataDirectory::Resolve(c.overrideDir), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataDirectoryTest,
    ::testing::Values(
        DataDirCase{"OverrideWins", "/cli/dir", "/env/dir", "/xdg", "/home/p", "/cli/dir"},
        DataDirCase{"GameVariable", "", "/env/dir", "/xdg", "/home/p", "/env/dir"},
        DataDirCase{"EmptyGameVariableIsUnset", "", "", "/xdg", "/home/p", "/xdg/train-puzzle"},
        DataDirCase{"XdgDataHome", "", nullptr, "/xdg", "/home/p", "/xdg/train-puzzle"},
        DataDirCase{"XdgTrailingSlash", "", nullptr, "/xdg/", "/home/p", "/xdg/train-puzzle"},
        DataDirCase{"RelativeXdgIgnored", "", nullptr, "rel/xdg", "/home/p", "/home/p/.local/share/train-puzzle"},
        DataDirCase{"EmptyXdgIgnored", "", nullptr, "", "/home/p", "/home/p/.local/share/train-puzzle"},
        DataDirCase{"Home", "", nullptr, nullptr, "/home/p", "/home/p/.local/share/train-puzzle"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataDirectoryFallback, WithoutHomeUsesTheAccountsHomeFolder) {
    unsetenv("TRAINPUZZLE_DATA_DIR");
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    const std::string dir = DataDirectory::Resolve("");
    EXPECT_TRUE(dir.ends_with("/.local/share/train-puzzle")) << dir;
    EXPECT_FALSE(dir.starts_with("/.local")) << dir;
}

}  // namespace
}  // namespace platform
