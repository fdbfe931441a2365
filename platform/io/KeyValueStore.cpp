/*
 * Keeps string pairs in an SQLite table and decides at opening what to do with a file that is
 * missing, damaged or unusable. Open tries OpenFile, which checks the file with writing switched
 * off before it creates or changes anything; damage leads on to Recover, any other failure to an
 * in-memory store. Reads and writes then go through three statements that Prepare compiles once
 * per connection and each call resets after use. Callers always receive a store object, so
 * failures show up as log lines, empty results or false rather than as null.
 */
#include "platform/io/KeyValueStore.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/io/Log.h"
#include "platform/io/StoreRecovery.h"

namespace platform {
namespace {

// Built on first use and null until then, so callers go through Current(), which fills it. The
// store held at exit is destroyed with the static, which closes its database.
std::unique_ptr<KeyValueStore>& CurrentSlot() {
    static std::unique_ptr<KeyValueStore> current;
    return current;
}

/// A default string_view has no data; SQLite would bind that as NULL, not as "".
void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the text has to stay
    // alive until the bindings are cleared. The length is passed in bytes, so the view needs no
    // terminator.
    sqlite3_bind_text(stmt, index, text.data() ? text.data() : "", static_cast<int>(text.size()),
                      SQLITE_STATIC);
}

/// Resets a statement after use so it holds no lock and no bound pointer.
struct StatementUse {
    sqlite3_stmt* stmt;
    ~StatementUse() {
        // Runs on every return path, after the return value has been built. Column pointers from
        // the statement are invalid from here on, so results have to be copied out before.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

// Runs SQL whose result rows do not matter. The message is allocated by SQLite and has to go back
// through sqlite3_free, which accepts null.
bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

bool IsDamage(int code) {
    // The low byte is the primary code; extended codes add detail above it. SQLITE_CORRUPT_VTAB is
    // 267, and 267 & 0xFF is 11, SQLITE_CORRUPT.
    code &= 0xFF;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

/// SQLite's message, worded for the player when the file is damaged.
std::string Reason(sqlite3* db) {
    const int code = sqlite3_errcode(db) & 0xFF;
    if (code == SQLITE_CORRUPT) return std::string("the database is damaged (") + sqlite3_errmsg(db) + ")";
    return sqlite3_errmsg(db);
}

}  // namespace

// Ends in one of three ways: the opened file, a recovered file, or a store in memory. Only damage
// goes to Recover, because that path replaces the file; a locked or foreign file must stay as it
// is.
std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::string& directory) {
    namespace fs = std::filesystem;
    const std::string file = (fs::path(directory) / kFileName).string();
    auto fail = [&](const std::string& reason) {
        Log::Error("Cannot open the save store " + file + ": " + reason +
                   "; this run keeps its progress in memory only");
        return OpenInMemory();
    };

    std::error_code ec;
    fs::create_directories(directory, ec);
    // A folder that already exists is not an error here.
    if (ec) return fail("cannot create the folder " + directory + ": " + ec.message());
    if (fs::exists(file, ec) && !fs::is_regular_file(file, ec)) return fail("it is not a regular file");
    // SQLite takes an empty file for an empty store; the player should still hear that progress is gone.
    const bool wasEmpty = IsEmptyFile(file) && !(fs::exists(file + "-wal", ec) && !IsEmptyFile(file + "-wal"));

    std::string error;
    bool damaged = false;
    StoreRecovery::Rows rows;
    // Emptiness has to be measured before this call, since opening creates the table and the file
    // is then no longer 0 bytes. A non-empty log beside an empty file can still hold rows, so that
    // case does not count as empty.
    if (auto store = OpenFile(file, error, damaged, &rows)) {
        if (wasEmpty && !store->HasAnyRow())
            Log::Warning("The save store " + file + " was empty (0 bytes): there was no saved progress to load");
        return store;
    }
    if (!damaged) return fail(error);
    return Recover(file, error, rows);
}

// False for a missing file, so a first run gets no warning about lost progress. The order matters:
// ec is read last, after file_size has had its chance to set it.
bool KeyValueStore::IsEmptyFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0 && !ec;
}

// Opens, checks, then sets up. Every early return destroys the half-built store, which closes the
// connection.
std::unique_ptr<KeyValueStore> KeyValueStore::OpenFile(const std::string& file, std::string& error, bool& damaged,
                                                       StoreRecovery::Rows* rows) {
    damaged = false;
    // The constructor is private, so make_unique cannot be used.
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    if (sqlite3_open_v2(file.c_str(), &store->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // SQLite normally hands out a connection even when opening fails, and the message is read
        // from it; null means it could not allocate one.
        error = store->db_ ? sqlite3_errmsg(store->db_) : "out of memory";
        return nullptr;
    }
    // Until the file is known to be sound nothing may write to it, not even the log folding back on close.
    sqlite3_db_config(store->db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Another copy of the game holding the file briefly should not look like damage.
    sqlite3_busy_timeout(store->db_, 2000);
    // Makes the connection refuse changes to the database while the check runs.
    if (!Exec(store->db_, "PRAGMA query_only = 1", error)) return nullptr;
    if (!store->Check(error, damaged)) {
        if (damaged) {
            // Has to happen before the return below, which closes the connection the rows are read
            // through.
            if (rows) *rows = StoreRecovery::ScanRows(store->db_);
        } else if (StoreRecovery::HasUnknownSchemaFormat(file)) {
            // SQLite calls one changed header byte an unsupported format, not damage; it is damage.
            damaged = true;
            error = "its header names a file format no SQLite writes";
            if (rows) *rows = StoreRecovery::ScanWithSchemaFormatMended(file);
        }
        // With damaged still false, as for a locked file, Open leaves the file alone and works in
        // memory.
        return nullptr;
    }
    // Everything is checked before the first write, so a file that is not ours stays as it was.
    if (!Exec(store->db_, "PRAGMA query_only = 0", error) || !store->Validate(error) || !store->Prepare(error))
        return nullptr;
    // Reached only when the checks and the set-up have passed, so closing may fold the log into
    // the file again. Path and persistence are set last, which leaves them unset on any store that
    // did not get this far.
    sqlite3_db_config(store->db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    store->path_ = file;
    store->persistent_ = true;
    return store;
}

// The order protects what is left of the data: copy the damaged file, replace it, then open the
// result. Each step that fails falls back to memory, still holding the rows already read.
std::unique_ptr<KeyValueStore> KeyValueStore::Recover(const std::string& file, const std::string& problem,
                                                      const StoreRecovery::Rows& rows) {
    const std::string count = std::to_string(rows.size()) + (rows.size() == 1 ? " record" : " records");
    auto inMemory = [&](const std::string& what) {
        Log::Error("The save store " + file + " is damaged (" + problem + "); " + what + "; this run keeps the " +
                   count + " recovered from it in memory only");
        auto store = OpenInMemory();
        // Replays the rows through the normal write path, so the session starts from the recovered
        // progress although nothing reaches the disk.
        for (const auto& [key, value] : rows) store->SetString(key, value);
        return store;
    };
    std::string error;
    const std::string aside = StoreRecovery::CopyAside(file, error);
    // An empty name means the copy failed. Replacing the file now would destroy the only original,
    // so it stays in place.
    if (aside.empty()) return inMemory("it could not be copied aside (" + error + ") and is left as it is");
    if (!StoreRecovery::Replace(file, rows, error))
        return inMemory("a copy is kept as " + aside + ", but a fresh store could not be written (" + error + ")");
    bool damaged = false;
    // No rows are asked for: those in hand are already what could be saved, and a second failure
    // ends in memory instead of starting another recovery.
    auto store = OpenFile(file, error, damaged, nullptr);
    if (!store) return inMemory("a copy is kept as " + aside + ", but the fresh store cannot be opened (" + error + ")");
    Log::Warning("The save store " + file + " is damaged (" + problem + "); kept a copy as " + aside +
                 " and recovered " + count + " into a fresh store");
    return store;
}

// The table must exist before Prepare, whose statements name it. Check and Validate are skipped,
// as a new database has nothing to examine. A store that fails here is still returned; its null
// statements make Get answer nothing and writes return false.
std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory() {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    std::string error;
    if (sqlite3_open_v2(":memory:", &store->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK ||
        !Exec(store->db_, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT NOT NULL)", error) ||
        !store->Prepare(error)) {
        // Only out of memory gets here; the store then answers nothing and refuses writes.
        Log::Error("Cannot create the in-memory save store: " + error);
    }
    return store;
}

KeyValueStore& KeyValueStore::Current() {
    auto& slot = CurrentSlot();
    if (!slot) slot = OpenInMemory();
    return *slot;
}

// The assignment destroys the previous store and closes its database, so references from an
// earlier Current() and pointers from its database() must not be used afterwards.
void KeyValueStore::SetCurrent(std::unique_ptr<KeyValueStore> store) {
    CurrentSlot() = store ? std::move(store) : OpenInMemory();
}

KeyValueStore& KeyValueStore::OpenCurrent(const std::string& directory) {
    // The new store is opened in full before the old one is let go, so both are open for a moment.
    SetCurrent(Open(directory));
    return Current();
}

// Statements go before the connection they belong to. Each call accepts null, which lets a store
// that failed halfway be destroyed too. If another user of database() still holds a statement,
// close_v2 puts off the real close until that one is finalized.
KeyValueStore::~KeyValueStore() {
    sqlite3_finalize(get_);
    sqlite3_finalize(set_);
    sqlite3_finalize(delete_);
    sqlite3_close_v2(db_);
}

bool KeyValueStore::Check(std::string& error, bool& damaged) {
    // The full check, not quick_check: damage to the key index hides saved rows and passes quick_check.
    sqlite3_stmt* stmt = nullptr;
    // For a check that could not run to its end. Only corruption codes count as damage; a busy or
    // unreadable file must not be sent to recovery.
    const auto failed = [&](int code) {
        damaged = IsDamage(code);
        error = sqlite3_errmsg(db_);
        return false;
    };
    if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &stmt, nullptr) != SQLITE_OK)
        return failed(sqlite3_errcode(db_));
    // One row per problem, a row sometimes holding several lines under a "*** in database main ***" header.
    std::vector<std::string> problems;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        for (std::string_view rest = text ? text : ""; !rest.empty();) {
            const size_t end = rest.find('\n');
            const std::string_view line = rest.substr(0, end);
            // A row "*** in database main ***" followed by a line about a page counts as one
            // problem, because the header line is dropped.
            if (!line.empty() && !line.starts_with("***")) problems.emplace_back(line);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
    }
    sqlite3_finalize(stmt);
    // Any end other than SQLITE_DONE means the list is incomplete, so even a clean-looking one
    // cannot be taken as a verdict.
    if (rc != SQLITE_DONE) return failed(rc);
    // A sound database answers with the single row "ok".
    if (problems.size() == 1 && problems.front() == "ok") return true;
    damaged = true;
    error = problems.empty() ? std::string("no verdict") : problems.front();
    // With three problems the text is the first one and " and 2 more problems".
    if (problems.size() > 1) error += " and " + std::to_string(problems.size() - 1) + " more problems";
    return false;
}

// LIMIT 1 stops at the first row, so the cost does not grow with the table. A query that fails
// counts as no rows.
bool KeyValueStore::HasAnyRow() const {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT 1 FROM prefs LIMIT 1", -1, &stmt, nullptr) != SQLITE_OK) return false;
    const bool any = sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    return any;
}

// Runs with writing enabled, so the layout is compared before the first statement that changes the
// file.
bool KeyValueStore::Validate(std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    int rc;
    // Other tables may share the file; a `prefs` of another shape means the file is not ours.
    if (sqlite3_prepare_v2(db_,
                           "SELECT (SELECT type FROM sqlite_master WHERE name = 'prefs'), "
                           "(SELECT group_concat(name || ':' || upper(type) || ':' || pk, ',') "
                           " FROM (SELECT * FROM pragma_table_info('prefs') ORDER BY cid))",
                           -1, &stmt, nullptr) != SQLITE_OK) {
        error = Reason(db_);
        return false;
    }
    // The outer SELECT has no table of its own and yields one row even when prefs does not exist;
    // both columns are then NULL and the strings stay empty.
    rc = sqlite3_step(stmt);
    std::string type, columns;
    if (rc == SQLITE_ROW) {
        if (auto t = sqlite3_column_text(stmt, 0)) type = reinterpret_cast<const char*>(t);
        if (auto c = sqlite3_column_text(stmt, 1)) columns = reinterpret_cast<const char*>(c);
    } else {
        error = Reason(db_);
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) return false;

    // No prefs yet, as in a new file or one that so far holds only other tables.
    if (type.empty()) {
        if (!Exec(db_, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT NOT NULL)", error)) return false;
    } else if (type != "table" || columns != "key:TEXT:1,value:TEXT:0") {
        // Each column is compared as name:TYPE:key position, in table order, so the expected
        // layout reads "key:TEXT:1,value:TEXT:0". A view called prefs, or a table with a third
        // column, ends here.
        error = "its prefs " + type + " has an unexpected layout (" + columns +
                "), expected prefs (key TEXT PRIMARY KEY, value TEXT NOT NULL)";
        return false;
    }
    // Write-ahead log with a full sync: a set is on disk when it returns, even after a power cut,
    // at a third of the rollback journal's cost. The log folds back into prefs.sqlite on close.
    return Exec(db_, "PRAGMA journal_mode = WAL", error) && Exec(db_, "PRAGMA synchronous = FULL", error);
}

// Needs prefs to exist, since SQLite resolves table names while compiling. The persistent flag
// tells it the statements will be kept for long.
bool KeyValueStore::Prepare(std::string& error) {
    const auto prepare = [&](const char* sql, sqlite3_stmt** stmt) {
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK) return true;
        error = sqlite3_errmsg(db_);
        return false;
    };
    // Stops at the first failure, leaving the later statements null; the methods using them test
    // for that. The second statement inserts or overwrites in one step, so SetString need not look
    // the key up first.
    return prepare("SELECT value FROM prefs WHERE key = ?1", &get_) &&
           prepare("INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                   "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                   &set_) &&
           prepare("DELETE FROM prefs WHERE key = ?1", &delete_);
}

// A failed read looks the same as a missing key here.
bool KeyValueStore::Has(std::string_view key) const { return Get(key).has_value(); }

// Tells three outcomes apart: a row, no such key, and a failed read. The last two both answer
// nullopt, but only the failure is logged.
std::optional<std::string> KeyValueStore::Get(std::string_view key) const {
    if (!get_) return std::nullopt;
    StatementUse use{get_};
    BindText(get_, 1, key);
    const int rc = sqlite3_step(get_);
    if (rc == SQLITE_ROW) {
        readFailing_ = false;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get_, 0));
        // Asked after the text, so the count fits the bytes in the form just fetched. The return
        // copies them before the reset invalidates the pointer.
        const int size = sqlite3_column_bytes(get_, 0);
        return std::string(text ? text : "", static_cast<size_t>(size));
    }
    if (rc == SQLITE_DONE) {
        // A missing key is still a read that worked, so it ends a run of failures and the next one
        // is logged again.
        readFailing_ = false;
    } else if (!readFailing_) {
        readFailing_ = true;
        Log::Error("Cannot read '" + std::string(key) + "' from the save store " + Where() + ": " +
                   sqlite3_errmsg(db_));
    }
    return std::nullopt;
}

// The fallback covers a missing key and a failed read alike; a stored empty string is a value and
// comes back as "".
std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    auto value = Get(key);
    return value ? std::move(*value) : std::string(fallback);
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    if (!set_) return false;
    StatementUse use{set_};
    BindText(set_, 1, key);
    BindText(set_, 2, value);
    // With no transaction open on the connection, the statement commits by itself, and SQLITE_DONE
    // comes back only after that commit.
    if (sqlite3_step(set_) != SQLITE_DONE) {
        ReportWriteFailure("save", key);
        return false;
    }
    writeFailing_ = false;
    return true;
}

bool KeyValueStore::Delete(std::string_view key) {
    if (!delete_) return false;
    StatementUse use{delete_};
    BindText(delete_, 1, key);
    // Deleting a key that is not there also ends in SQLITE_DONE, hence true.
    if (sqlite3_step(delete_) != SQLITE_DONE) {
        ReportWriteFailure("delete", key);
        return false;
    }
    writeFailing_ = false;
    return true;
}

// Saves and deletes share one flag, so a failed save followed by a failed delete logs only the
// save. The next write that works clears the flag.
void KeyValueStore::ReportWriteFailure(std::string_view what, std::string_view key) {
    if (writeFailing_) return;
    writeFailing_ = true;
    Log::Error("Cannot " + std::string(what) + " '" + std::string(key) + "' in the save store " + Where() + ": " +
               sqlite3_errmsg(db_));
}

// path_ is set only when OpenFile succeeds, so an empty path stands for a store in memory.
std::string KeyValueStore::Where() const { return path_.empty() ? std::string("(in memory)") : path_; }

}  // namespace platform
