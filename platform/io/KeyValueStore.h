#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// Saved state: string keys to string values in one SQLite file, `<dir>/prefs.sqlite`, table
/// `prefs (key TEXT PRIMARY KEY, value TEXT NOT NULL)`. Each set/delete is committed before it returns.
/// A file that cannot be used is reported once and left untouched; the store then lives in memory.
class KeyValueStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    /// Opens or creates `<directory>/prefs.sqlite` (creating the directory). Never null: when the file
    /// cannot be used, logs one error naming it and answers an in-memory store.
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
    /// Prepares the statements; false (with the reason in `error`) when the database is unusable.
    bool Prepare(std::string& error);
    bool Validate(std::string& error);
    void ReportWriteFailure(std::string_view what, std::string_view key);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    std::string path_;
    bool persistent_ = false;
    /// Only the first of a run of failed writes is logged (a full disk fails every setter).
    bool writeFailing_ = false;
};

}  // namespace platform
