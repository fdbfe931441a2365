/*
 * Runs KeyValueStore against real SQLite files in a temporary folder, and checks how DataDirectory
 * picks the folder for them. Most tests open a store, let it go out of scope so that the file is
 * closed, then open it again and compare values, log lines and files on disk. Small helpers use
 * sqlite3 or raw bytes to inspect or damage the file behind the store's back. Two outcomes are
 * kept apart: a sound file with a foreign layout is left alone and the run stays in memory, while
 * a damaged file is copied aside and its readable rows move to a fresh store. A LogCapture has to
 * exist before the Open whose lines it counts.
 */
#include "platform/io/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/DataDirectory.h"
#include "platform/io/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so comparisons against expected bytes
// fail rather than throw.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // next reader sees all the bytes.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// Runs SQL on a file directly, as support would with the sqlite3 command.
void RawSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // An ASSERT leaves only this helper; the calling test is marked failed but goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // The message is allocated by SQLite and has to go back through sqlite3_free, which accepts
    // the null left by a successful run.
    sqlite3_free(error);
    sqlite3_close(db);
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/kvstore-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        file_ = dir_ / KeyValueStore::kFileName;
    }
    // Stores opened in a test body are locals, so they are already closed when the folder is
    // removed.
    void TearDown() override { fs::remove_all(dir_); }

    std::unique_ptr<KeyValueStore> Open() { return KeyValueStore::Open(dir_.string()); }

    fs::path dir_;
    fs::path file_;
};

TEST_F(KeyValueStoreTest, ValuesSurviveReopenAndSitInOnePlainTable) {
    {
        // The inner scope closes the first store, so the values checked below can only have come
        // from the file.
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
    // GetString hides a missing key behind the caller's default; Get tells it apart as nullopt.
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
    // The text belongs to the statement and is gone after sqlite3_finalize, so it is compared
    // first.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "{\"Coin\":2}");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    // The index SQLite makes for the key is listed in sqlite_master with type 'index', so a single
    // table name is left here.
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
        // Deleting reports whether the key is absent afterwards, not whether a row was there.
        EXPECT_TRUE(store->Delete("never-set"));
        EXPECT_FALSE(store->Has("a"));
    }
    auto store = Open();
    EXPECT_FALSE(store->Has("a"));
    EXPECT_TRUE(store->Has("b"));
    EXPECT_EQ(store->GetString("a", "gone"), "gone");
}

TEST_F(KeyValueStoreTest, ManyKeysAndAwkwardTextRoundTrip) {
    // Quotes and SQL in keys and values would break a statement pasted together from text. The
    // explicit length 12 counts 6 bytes, the NUL and 5 more, so a value cut at the NUL would not
    // compare equal. The 100000-byte value is far larger than one database page.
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

struct UnusableCase {
    const char* name;
    std::function<void(const fs::path& file)> make;
    const char* reason;  // part of the logged line
};

// GoogleTest finds this overload by argument lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const UnusableCase& c, std::ostream* os) { *os << c.name; }

class UnusableStoreTest : public KeyValueStoreTest, public ::testing::WithParamInterface<UnusableCase> {};

// Sound files that are not laid out as ours: perhaps another program's, perhaps a later version's.
TEST_P(UnusableStoreTest, IsReportedOnceAndLeftUntouched) {
    GetParam().make(file_);
    const std::string before = ReadBytes(file_);
    // Counting the folder's entries as well as comparing bytes catches a copy or journal file left
    // beside an otherwise unchanged store.
    const auto entriesBefore = std::distance(fs::directory_iterator(dir_), fs::directory_iterator());
    {
        LogCapture log;
        auto store = Open();
        // This has to be an ASSERT: front() on an empty list of lines is undefined.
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
        // Still one line after a write, a read and a delete: working in memory is reported at
        // opening and not again for each call.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    // Checked after the store is closed, so that closing it is covered too.
    EXPECT_EQ(ReadBytes(file_), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), entriesBefore);
}

// The first case has a prefs table with other columns. The second offers the right column names,
// but through a view, so looking at column names alone would not tell it from a real store.
INSTANTIATE_TEST_SUITE_P(
    Files, UnusableStoreTest,
    ::testing::Values(
        UnusableCase{"OtherSchema",
                     [](const fs::path& f) { RawSql(f, "CREATE TABLE prefs (k INTEGER, v BLOB); INSERT INTO prefs VALUES (1, x'00');"); },
                     "unexpected layout"},
        UnusableCase{"PrefsIsAView",
                     [](const fs::path& f) { RawSql(f, "CREATE TABLE t (key TEXT, value TEXT); CREATE VIEW prefs AS SELECT * FROM t;"); },
                     "unexpected layout"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- damaged files ---

using Rows = std::map<std::string, std::string>;

/// Rows as SQLite itself reads them, through the table alone.
Rows TableRows(const fs::path& file) {
    Rows rows;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // NOT INDEXED makes SQLite walk the table itself, so rows show up even when the key index is
    // damaged. If the file is refused at prepare, the result is an empty map. Two rows with one
    // key end up as one entry, the later row winning.
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs NOT INDEXED", -1, &stmt, nullptr) == SQLITE_OK)
        while (sqlite3_step(stmt) == SQLITE_ROW)
            rows[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

std::string IntegrityOf(const fs::path& file) {
    sqlite3* db = nullptr;
    // The result of opening is not looked at: a file SQLite cannot use fails at prepare or at the
    // first step, and the verdict stays "cannot check". Otherwise the verdict is the first row,
    // either "ok" or the first problem found.
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    std::string verdict = "cannot check";
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return verdict;
}

/// The page numbers of a table's leaves or of an index, from SQLite's own page statistics.
std::vector<int> PagesOf(const fs::path& file, const std::string& name, const std::string& type) {
    std::vector<int> pages;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    // dbstat is a virtual table that SQLite has only when built with it, hence the error text on
    // the check below. It reads the file's structure, so callers ask for pages before they damage
    // anything. An index that fits on one page counts as a leaf.
    const std::string sql = "SELECT pageno FROM dbstat WHERE name = '" + name + "' AND pagetype = '" + type + "' ORDER BY pageno";
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    while (sqlite3_step(stmt) == SQLITE_ROW) pages.push_back(sqlite3_column_int(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return pages;
}

void Scribble(const fs::path& file, int page) {
    std::string bytes = ReadBytes(file);
    // Without this bound the loop would write past the end of the string.
    ASSERT_GE(bytes.size(), size_t(page) * 4096);
    // Pages count from 1, so page 3 is bytes 8192 to 12287. The pattern is fixed, which makes
    // failures repeatable. Page starts are multiples of 4096, so the first byte comes out as 7,
    // which is none of the b-tree page types SQLite knows (2, 5, 10 and 13).
    for (size_t i = size_t(page - 1) * 4096; i < size_t(page) * 4096; ++i) bytes[i] = static_cast<char>(i * 131 + 7);
    WriteBytes(file, bytes);
}

/// SQLite's answer to such a file is "unsupported file format", as to a later version's file.
void ChangeSchemaFormat(const fs::path& file, char format = '\x99') {
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), 47u);
    // The schema format is a big-endian four-byte number starting at byte 44, so byte 47 is its
    // lowest part. SQLite knows formats 1 to 4, so both 5 and 0x99 are refused while every page
    // stays whole.
    bytes[47] = format;
    WriteBytes(file, bytes);
}

const Rows kDocuments = {{"UserData", R"({"Coin":12345})"},
                         {"SettingData", R"({"Sound":false})"},
                         {"SaveGameData", "{}"}};

Rows ManyRows() {
    Rows rows;
    // 400 values of 300 bytes make 120000 bytes, which need at least 30 pages of 4096. The letter
    // changes with the key, key1 holding b's and key26 a's, so a value recovered under a
    // neighbouring key shows up.
    for (int i = 1; i <= 400; ++i) rows["key" + std::to_string(i)] = std::string(300, 'a' + i % 26);
    return rows;
}

struct DamageCase {
    const char* name;
    Rows stored;
    std::function<void(const fs::path& file)> damage;
    /// What must come back; empty: every stored row, exactly.
    std::function<void(const Rows& stored, const Rows& recovered)> expect;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedStoreTest : public KeyValueStoreTest, public ::testing::WithParamInterface<DamageCase> {
protected:
    // The store closes when this returns, and SQLite then folds its log into the main file, so the
    // damage that follows hits a file holding all the rows. They are written in the map's order,
    // by key as text: key1, key10, key100.
    void Store(const Rows& rows) {
        auto store = Open();
        for (const auto& [k, v] : rows) ASSERT_TRUE(store->SetString(k, v));
    }
};

TEST_P(DamagedStoreTest, IsCopiedAsideAndWhatReadsIsRecoveredIntoAFreshStore) {
    const DamageCase& c = GetParam();
    Store(c.stored);
    c.damage(file_);
    // Taken after the damage and before Open, since this is what the copy set aside has to match.
    const std::string damagedBytes = ReadBytes(file_);
    // Proves that the damage took; on a file SQLite still finds in order, the rest of the test
    // would show nothing.
    ASSERT_NE(IntegrityOf(file_), "ok");

    Rows recovered;
    {
        LogCapture log;
        auto store = Open();
        // The streamed part runs only when the check fails, so front() is not reached while the
        // log is empty.
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.lines().front().text;
        ASSERT_EQ(log.Count(LogLevel::Warning), 1);
        const std::string& line = log.lines().front().text;
        EXPECT_TRUE(store->IsPersistent());
        // Reads through the store's own lookup, so the count compared with the log line is what a
        // player would really find.
        for (const auto& [k, v] : c.stored)
            if (auto value = store->Get(k)) recovered[k] = *value;
        // The space after ".damaged" rules out a numbered name such as ".damaged.2", and "record"
        // without an s fits both one and several.
        for (const std::string& part : std::vector<std::string>{file_.string(), "damaged", "kept a copy as " + file_.string() + ".damaged ",
                                        "recovered " + std::to_string(recovered.size()) + " record"})
            EXPECT_NE(line.find(part), std::string::npos) << line;
        // The fresh store takes writes and keeps them.
        EXPECT_TRUE(store->SetString("after", "1"));
    }
    if (c.expect) c.expect(c.stored, recovered);
    else EXPECT_EQ(recovered, c.stored);

    // The damaged file, byte for byte, for support; the fresh one is sound and opens quietly.
    EXPECT_EQ(ReadBytes(file_.string() + ".damaged"), damagedBytes);
    EXPECT_EQ(IntegrityOf(file_), "ok");
    // A second opening without any line shows that the damage is reported only in the run that
    // repaired it.
    LogCapture log;
    EXPECT_EQ(Open()->GetString("after"), "1");
    EXPECT_TRUE(log.lines().empty());
}

// Cases with a null expectation demand every stored row back. Garbage and a file cut to 50 bytes,
// half of SQLite's 100-byte header, must give no rows but still a working store. The scribbled
// table leaf lies in between: part of the rows may go, but none may come back changed.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreTest,
    ::testing::Values(
        // The last page is the key index: integrity passes a quick look, yet every lookup misses.
        DamageCase{"IndexLostToTruncation", kDocuments,
                   [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 1); }, nullptr},
        DamageCase{"IndexPageScribbled", kDocuments,
                   [](const fs::path& f) { Scribble(f, PagesOf(f, "sqlite_autoindex_prefs_1", "leaf").at(0)); },
                   nullptr},
        // One header byte: every page is whole, so every row comes back.
        DamageCase{"SchemaFormatChanged", kDocuments, [](const fs::path& f) { ChangeSchemaFormat(f); }, nullptr},
        DamageCase{"SchemaFormatChangedOnAStoreOfManyPages", ManyRows(),
                   [](const fs::path& f) { ChangeSchemaFormat(f, '\x05'); }, nullptr},
        DamageCase{"Garbage", kDocuments,
                   [](const fs::path& f) { WriteBytes(f, std::string("this is no database \x01\x02\xff", 24) + std::string(5000, 'z')); },
                   [](const Rows&, const Rows& recovered) { EXPECT_TRUE(recovered.empty()); }},
        DamageCase{"CutInsideTheHeader", kDocuments, [](const fs::path& f) { fs::resize_file(f, 50); },
                   [](const Rows&, const Rows& recovered) { EXPECT_TRUE(recovered.empty()); }},
        // A table page in the middle: the rows on it are gone, those on either side come back whole.
        DamageCase{"TableLeafScribbled", ManyRows(),
                   [](const fs::path& f) {
                       const auto leaves = PagesOf(f, "prefs", "leaf");
                       // With more than 10 leaves the middle one is neither the first nor the
                       // last, so there are rows on both sides of the gap.
                       ASSERT_GT(leaves.size(), 10u);
                       Scribble(f, leaves[leaves.size() / 2]);
                   },
                   [](const Rows& stored, const Rows& recovered) {
                       // The bound is 400 * 8 / 10 = 320 rows. A 4096-byte leaf holds at most 13
                       // values of 300 bytes, so losing one leaf stays far above it, while a
                       // recovery that stops at the bad page, about halfway, falls below.
                       EXPECT_GT(recovered.size(), stored.size() * 8 / 10);
                       EXPECT_LT(recovered.size(), stored.size());
                       for (const auto& [k, v] : recovered) EXPECT_EQ(v, stored.at(k)) << k;
                       EXPECT_TRUE(recovered.contains("key1"));
                       // Rows were stored in text order, where 333 keys start with key1, key2 or
                       // key3. That makes key400 the 336th of 400, behind the scribbled middle.
                       EXPECT_TRUE(recovered.contains("key400"));
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyValueStoreTest, AKeyWrittenTwiceBehindADamagedIndexKeepsTheRowWrittenLast) {
    // The store is a temporary, closed at the end of the statement, so the next line cuts a file
    // nobody has open.
    Open()->SetString("UserData", "first");
    fs::resize_file(file_, fs::file_size(file_) - 1);
    // What an earlier build did on such a file: the index misses the key, so a second row is added.
    RawSql(file_, "INSERT INTO prefs (key, value) VALUES ('UserData', 'second') "
                  "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    ASSERT_EQ(TableRows(file_).size(), 1u);  // one key, yet two rows on disk
    LogCapture log;
    EXPECT_EQ(Open()->GetString("UserData"), "second");
    // Two rows for one key count as one record, since the number is that of the keys kept.
    EXPECT_TRUE(log.Contains("recovered 1 record into", LogLevel::Warning));
}

TEST_F(KeyValueStoreTest, ADamagedStoreWithCommitsStillInItsLogKeepsThemInTheCopyAndTheFreshStore) {
    // Each case also says what SQLite can read from the copy: a scribbled index still leaves the
    // table readable, while a refused schema format leaves nothing.
    struct Damage {
        const char* name;
        std::function<void(const fs::path&)> damage;
        Rows copyReads;  // what SQLite reads of the copy with its log
    };
    const Damage damages[] = {
        {"index scribbled", [](const fs::path& f) { Scribble(f, PagesOf(f, "sqlite_autoindex_prefs_1", "leaf").at(0)); },
         {{"UserData", "new"}}},
        {"schema format changed", [](const fs::path& f) { ChangeSchemaFormat(f); }, {}},
    };
    for (const auto& [name, damage, copyReads] : damages) {
        SCOPED_TRACE(name);
        // Each round starts with no folder at all, so copies from the round before cannot push
        // this one to ".damaged.2". Open makes the folder again.
        fs::remove_all(dir_);
        Open()->SetString("UserData", "old");
        {
            // A run that ended before its log folded back into the file.
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
            // Closing the last connection normally moves the log into the file and deletes it.
            // With this switch the new value stays in the -wal file and the main file still says
            // "old".
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = 'new' WHERE key = 'UserData'", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        ASSERT_GT(fs::file_size(file_.string() + "-wal"), 0u);
        damage(file_);
        // Both files are read before Open, which replaces the store they belong to.
        const std::string damagedBytes = ReadBytes(file_);
        const std::string walBytes = ReadBytes(file_.string() + "-wal");

        LogCapture log;
        EXPECT_EQ(Open()->GetString("UserData"), "new");
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_EQ(ReadBytes(file_.string() + ".damaged"), damagedBytes);
        EXPECT_EQ(ReadBytes(file_.string() + ".damaged-wal"), walBytes);
        // SQLite finds a log by the database's name plus "-wal", so the copy's log has to be named
        // after the copy. Only then does this read give "new" instead of "old".
        EXPECT_EQ(TableRows(file_.string() + ".damaged"), copyReads);
        // Nothing is left of the reading, beside the fresh store and the copy.
        for (const auto& entry : fs::directory_iterator(dir_))
            EXPECT_TRUE(entry.path().filename().string().starts_with(std::string(KeyValueStore::kFileName) + ".damaged") ||
                        entry.path().filename() == KeyValueStore::kFileName)
                << entry.path();
    }
}

TEST_F(KeyValueStoreTest, EarlierCopiesAsideAreNeverOverwritten) {
    WriteBytes(file_.string() + ".damaged", "first");
    WriteBytes(file_.string() + ".damaged.2", "second");
    WriteBytes(file_, "not a database at all, the third damage");
    LogCapture log;
    Open();
    EXPECT_EQ(ReadBytes(file_.string() + ".damaged"), "first");
    EXPECT_EQ(ReadBytes(file_.string() + ".damaged.2"), "second");
    // The first copy has no number and the next is .2, so with both taken the third damage goes to
    // .3.
    EXPECT_EQ(ReadBytes(file_.string() + ".damaged.3"), "not a database at all, the third damage");
    EXPECT_TRUE(log.Contains("kept a copy as " + file_.string() + ".damaged.3 and recovered 0 records", LogLevel::Warning));
}

TEST_F(KeyValueStoreTest, ADamagedStoreThatCannotBeCopiedAsideIsLeftAsItIsAndItsRowsServeFromMemory) {
    Open()->SetString("UserData", R"({"Coin":12345})");
    fs::resize_file(file_, fs::file_size(file_) - 1);
    const std::string before = ReadBytes(file_);
    // Every name a copy could take is taken.
    WriteBytes(file_.string() + ".damaged", "");
    // Together with the plain ".damaged" this takes 1000 names.
    for (int n = 2; n <= 1000; ++n) WriteBytes(file_.string() + ".damaged." + std::to_string(n), "");

    LogCapture log;
    auto store = Open();
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_EQ(store->GetString("UserData"), R"({"Coin":12345})");
    // An Error here, where a recovery that reached a fresh file gives a Warning: the rows are
    // served, but nothing written in this run will be kept. The original stays untouched because
    // it is the only copy.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("could not be copied aside", LogLevel::Error));
    EXPECT_TRUE(log.Contains("keeps the 1 record recovered from it in memory only", LogLevel::Error));
    EXPECT_EQ(ReadBytes(file_), before);
}

TEST_F(KeyValueStoreTest, AnEmptyFileSaysThereWasNoSavedProgress) {
    // SQLite takes a file of 0 bytes for a new database and opens it without complaint, so the log
    // line is the only sign that something was there before.
    WriteBytes(file_, "");
    {
        LogCapture log;
        auto store = Open();
        EXPECT_TRUE(store->IsPersistent());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines().front().level, LogLevel::Warning);
        EXPECT_EQ(log.lines().front().text,
                  "The save store " + file_.string() + " was empty (0 bytes): there was no saved progress to load");
        store->SetString("UserData", "{}");
    }
    // The store now holds a row, so the same path opens without the warning.
    LogCapture log;
    EXPECT_EQ(Open()->GetString("UserData"), "{}");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(KeyValueStoreTest, FolderThatCannotBeMadeFallsBackToMemory) {
    // A plain file named like the parent folder makes creating "save" below it fail, whatever
    // rights the test runs with.
    WriteBytes(dir_ / "blocker", "a file where a folder should be");
    LogCapture log;
    auto store = KeyValueStore::Open((dir_ / "blocker" / "save").string());
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // The line names the file that was wanted, even though the store that results has no path.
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
    // A second connection holding the write lock stands in for another program, so the store's own
    // writes fail.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        EXPECT_FALSE(store->SetString("k", "new"));
        EXPECT_FALSE(store->SetString("k", "newer"));
        // Two failed writes give one line.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(file_.string(), LogLevel::Error));
    }
    // The lock has to go before the last writes, which show that the store recovers without being
    // reopened.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(store->GetString("k"), "old");
    EXPECT_TRUE(store->SetString("k", "new"));
    EXPECT_EQ(Open()->GetString("k"), "new");
}

TEST_F(KeyValueStoreTest, FailedReadsAreLoggedOnceARunAsFailedWritesAre) {
    auto store = Open();
    ASSERT_TRUE(store->SetString("k", "v"));
    // Works on the store's own connection, so the store itself meets the changed schema.
    auto exec = [&](const char* sql) {
        ASSERT_EQ(sqlite3_exec(store->database(), sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    };
    LogCapture log;
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        // Every read fails until the table is back, as every read on a full disk does.
        exec("ALTER TABLE prefs RENAME TO away");
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(store->Get("k"), std::nullopt);
            EXPECT_FALSE(store->Has("k"));
        }
        // Each round has six failed reads, three Get and three Has, and adds one line: 1 after the
        // first round and 2 after the second.
        EXPECT_EQ(log.Count(LogLevel::Error), run);
        EXPECT_TRUE(log.Contains("Cannot read 'k' from the save store " + file_.string(), LogLevel::Error));
        exec("ALTER TABLE away RENAME TO prefs");
        // A read that succeeds ends the streak of failures. Without it the second round would log
        // nothing new and the count would stay at 1.
        EXPECT_EQ(store->Get("k"), "v");
    }
}

TEST_F(KeyValueStoreTest, CurrentIsInMemoryUntilAFileStoreIsSet) {
    EXPECT_FALSE(KeyValueStore::Current().IsPersistent());
    KeyValueStore::Current().SetString("k", "memory");

    KeyValueStore& opened = KeyValueStore::OpenCurrent(dir_.string());
    EXPECT_EQ(&opened, &KeyValueStore::Current());
    EXPECT_TRUE(KeyValueStore::Current().IsPersistent());
    EXPECT_EQ(KeyValueStore::Current().path(), file_.string());
    // Values set in memory before the file was opened are not carried over to it.
    EXPECT_FALSE(KeyValueStore::Current().Has("k"));
    KeyValueStore::Current().SetString("k", "disk");

    // Puts back the in-memory store that the first check of this test relies on; the store made
    // then is a new one, so "memory" does not return.
    KeyValueStore::SetCurrent(nullptr);
    EXPECT_FALSE(KeyValueStore::Current().IsPersistent());
    EXPECT_FALSE(KeyValueStore::Current().Has("k"));
    EXPECT_EQ(Open()->GetString("k"), "disk");
}

// --- where the store lives ---

struct DataDirCase {
    const char* name;
    // The four inputs stand in order of precedence. An empty string and nullptr differ for the
    // variables, set to nothing against not set at all, yet both have to fall through to the next.
    const char* overrideDir;
    const char* trainPuzzle;  // nullptr: unset
    const char* xdg;
    const char* home;
    const char* expected;
};

void PrintTo(const DataDirCase& c, std::ostream* os) { *os << c.name; }

class DataDirectoryTest : public ::testing::TestWithParam<DataDirCase> {
protected:
    // The environment belongs to the whole process and outlasts a test, so every case sets or
    // clears all three variables instead of relying on what was there.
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

// The override and the game's own variable are used as given, while the XDG and home folders get
// "train-puzzle" added. A trailing slash must not double: "/xdg/" gives "/xdg/train-puzzle". A
// relative XDG path is passed over in favour of HOME.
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
    // The account's folder depends on the machine, so only the ending is fixed. A home taken as
    // empty would give a path starting with "/.local", which this rules out.
    EXPECT_FALSE(dir.starts_with("/.local")) << dir;
}

}  // namespace
}  // namespace platform
