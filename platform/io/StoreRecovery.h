#pragma once
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace platform {

/// Puts a damaged save store back in use without ever writing to it: what can still be read is
/// scanned out, the file is copied aside, and a fresh store holding the rows takes its place.
class StoreRecovery {
public:
    /// Key and value, by key.
    using Rows = std::vector<std::pair<std::string, std::string>>;

    /// Every row of `prefs` that can still be read, found by walking the table itself in rowid order:
    /// the key index is not trusted (it is what damage hides rows from). A key found twice keeps the
    /// row written last (the higher rowid). Damaged pages are stepped over to the rows behind them.
    static Rows ScanRows(sqlite3* db);

    /// Whether `file` is an SQLite file that SQLite refuses ("unsupported file format") only for its
    /// header's schema format number, which no SQLite writes above 4: damage to one byte.
    static bool HasUnknownSchemaFormat(const std::string& file);

    /// ScanRows of a file refused for its schema format number, read from a copy beside it (with its
    /// write-ahead log) whose number is put right; `file` itself is never written. Empty when the
    /// copy cannot be made or read.
    static Rows ScanWithSchemaFormatMended(const std::string& file);

    /// Copies `file` (and its write-ahead log, when it has one) to the first free name of
    /// `<file>.damaged`, `<file>.damaged.2`, …, synced to disk; an existing copy is never overwritten.
    /// Answers the copy's name, or empty with the reason in `error`.
    static std::string CopyAside(const std::string& file, std::string& error);

    /// Builds a fresh store holding `rows` beside `file` and moves it into its place (the old file's
    /// write-ahead log goes, as it belongs to the old file). False, with the reason, when it could not.
    static bool Replace(const std::string& file, const Rows& rows, std::string& error);
};

}  // namespace platform
