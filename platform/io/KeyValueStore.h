#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/StoreRecovery.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// Saved state: string keys to string values in one SQLite file, `<dir>/prefs.sqlite`, table
/// `prefs (key TEXT PRIMARY KEY, value TEXT NOT NULL)`. Each set/delete is committed before it returns.
/// Opening runs SQLite's full integrity check. A damaged file is never written to: it is copied aside
/// and the rows that can still be read move into a fresh file (see StoreRecovery). A file that cannot
/// be used otherwise (another program's layout, no permission, locked) is reported once and left
/// untouched; the store then lives in memory.
class KeyValueStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    /// Opens or creates `<directory>/prefs.sqlite` (creating the directory). Never null.
    /// - A damaged file is kept as `prefs.sqlite.damaged` (then `.damaged.2`, …; never overwritten),
    ///   its readable rows are recovered into a fresh file, and one warning names both and the count.
    /// - A file of 0 bytes gets a one-line warning that there was no saved progress.
    /// - When the file cannot be used, one error names it and an in-memory store is answered
    ///   (holding what was recovered, when a damaged file could not be replaced).
    static std::unique_ptr<KeyValueStore> Open(const std::string& directory);
    static std::unique_ptr<KeyValueStore> OpenInMemory();

    /// The process-wide store the save manager reads; in memory until SetCurrent/OpenCurrent.
    static KeyValueStore& Current();
    /// Null puts a fresh in-memory store in place.
    static void SetCurrent(std::unique_ptr<KeyValueStore> store);
    static KeyValueStore& OpenCurrent(const std::string& directory);

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool Has(std::string_view key) const;
    std::optional<std::string> Get(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    /// False when the write failed (logged); the previous value stays.
    bool SetString(std::string_view key, std::string_view value);
    /// True when the key is gone afterwards (also when it was never there).
    bool Delete(std::string_view key);

    bool IsPersistent() const { return persistent_; }
    /// The file behind the store; empty for an in-memory store.
    const std::string& path() const { return path_; }
    /// For services that keep their own tables in the same database (analytics).
    sqlite3* database() const { return db_; }

private:
    KeyValueStore() = default;
    /// Null with the reason when the file cannot be used; `damaged` tells damage from other failures,
    /// and then the rows that can still be read are scanned into `rows` (when given).
    static std::unique_ptr<KeyValueStore> OpenFile(const std::string& file, std::string& error, bool& damaged,
                                                   StoreRecovery::Rows* rows);
    static std::unique_ptr<KeyValueStore> Recover(const std::string& file, const std::string& problem,
                                                  const StoreRecovery::Rows& rows);
    static bool IsEmptyFile(const std::string& path);
    /// SQLite's integrity check; false with `damaged` set when the file is damaged (`error` then
    /// holds SQLite's first complaint).
    bool Check(std::string& error, bool& damaged);
    /// Prepares the statements; false (with the reason in `error`) when the database is unusable.
    bool Prepare(std::string& error);
    /// The layout of `prefs` (made when missing), and the journal settings.
    bool Validate(std::string& error);
    bool HasAnyRow() const;
    void ReportWriteFailure(std::string_view what, std::string_view key);
    /// The file, or "(in memory)".
    std::string Where() const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    std::string path_;
    bool persistent_ = false;
    /// Only the first of a run of failed writes, and of failed reads, is logged (a full disk fails
    /// every one of them).
    bool writeFailing_ = false;
    mutable bool readFailing_ = false;
};

}  // namespace platform
