#include "platform/io/StoreRecovery.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kFirst = std::numeric_limits<int64_t>::min();
constexpr int64_t kLast = std::numeric_limits<int64_t>::max();

/// Rowid arithmetic without overflow: rowids span the whole 64-bit range.
int64_t Advance(int64_t from, uint64_t by) {
    const uint64_t room = static_cast<uint64_t>(kLast) - static_cast<uint64_t>(from);
    return by >= room ? kLast : static_cast<int64_t>(static_cast<uint64_t>(from) + by);
}
uint64_t Distance(int64_t from, int64_t to) {
    return static_cast<uint64_t>(to) - static_cast<uint64_t>(from);
}

class TableScan {
public:
    explicit TableScan(sqlite3* db) {
        // NOT INDEXED: the rowid order of the table itself, never the key index.
        if (sqlite3_prepare_v2(
                db, "SELECT rowid, key, value FROM prefs NOT INDEXED WHERE rowid >= ?1 ORDER BY rowid", -1,
                &stmt_, nullptr) != SQLITE_OK) {
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
        }
    }
    ~TableScan() { sqlite3_finalize(stmt_); }
    TableScan(const TableScan&) = delete;
    TableScan& operator=(const TableScan&) = delete;

    bool usable() const { return stmt_ != nullptr; }

    /// Reads rows from `from` on; true when it reached the end, false when it ran into damage.
    /// `from` is left just past the last row read.
    bool ReadFrom(int64_t& from, std::map<std::string, std::string>& rows) {
        Start(from);
        for (;;) {
            const int rc = sqlite3_step(stmt_);
            if (rc == SQLITE_DONE) return true;
            if (rc != SQLITE_ROW) return false;
            const int64_t rowid = sqlite3_column_int64(stmt_, 0);
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, 1));
            const int keySize = sqlite3_column_bytes(stmt_, 1);
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, 2));
            const int valueSize = sqlite3_column_bytes(stmt_, 2);
            if (key && value)
                rows[std::string(key, static_cast<size_t>(keySize))].assign(value,
                                                                            static_cast<size_t>(valueSize));
            if (rowid == kLast) return true;
            from = rowid + 1;
        }
    }

    /// Whether a read from `from` gets past its first step.
    bool Readable(int64_t from) {
        Start(from);
        const int rc = sqlite3_step(stmt_);
        return rc == SQLITE_ROW || rc == SQLITE_DONE;
    }

private:
    void Start(int64_t from) {
        sqlite3_reset(stmt_);
        sqlite3_bind_int64(stmt_, 1, from);
    }

    sqlite3_stmt* stmt_ = nullptr;
};

std::string Errno(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

/// A byte copy that never replaces an existing file, on disk before it answers. `taken`: `to` existed.
bool CopyFile(const std::string& from, const std::string& to, std::string& error, bool* taken = nullptr) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        error = Errno("cannot read", from);
        return false;
    }
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out < 0) {
        if (taken) *taken = errno == EEXIST;
        error = Errno("cannot create", to);
        ::close(in);
        return false;
    }
    bool ok = true;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            error = Errno("cannot read", from);
            ok = false;
            break;
        }
        for (ssize_t done = 0; ok && done < got;) {
            const ssize_t put = ::write(out, buffer + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) {
                error = Errno("cannot write", to);
                ok = false;
            } else {
                done += put;
            }
        }
        if (!ok) break;
    }
    if (ok && ::fsync(out) != 0) {
        error = Errno("cannot sync", to);
        ok = false;
    }
    if (::close(out) != 0 && ok) {
        error = Errno("cannot write", to);
        ok = false;
    }
    ::close(in);
    if (!ok) ::unlink(to.c_str());
    return ok;
}

constexpr size_t kHeaderSize = 100;
/// The last byte of the header's schema format number (bytes 44 to 47, big-endian).
constexpr size_t kSchemaFormatByte = 47;
constexpr unsigned char kNewestSchemaFormat = 4;

bool ReadHeader(const std::string& file, char (&header)[kHeaderSize]) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool whole = ::pread(fd, header, kHeaderSize, 0) == static_cast<ssize_t>(kHeaderSize);
    ::close(fd);
    return whole;
}

/// Format 4 reads every file of formats 1 to 4: each later one only adds ways of storing.
bool WriteSchemaFormat(const std::string& file, std::string& error) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    const char format = static_cast<char>(kNewestSchemaFormat);
    const bool ok = fd >= 0 && ::pwrite(fd, &format, 1, kSchemaFormatByte) == 1;
    if (!ok) error = Errno("cannot write", file);
    if (fd >= 0) ::close(fd);
    return ok;
}

/// A rename is durable once the folder holding it is synced.
void SyncFolderOf(const std::string& file) {
    const std::string dir = fs::path(file).parent_path().string();
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool RemoveIfThere(const std::string& path, std::string& error) {
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) error = "cannot remove " + path + ": " + ec.message();
    return !ec;
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

bool WriteStore(const std::string& path, const StoreRecovery::Rows& rows, std::string& error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close_v2(db);
        return false;
    }
    bool ok = Exec(db, "PRAGMA synchronous = FULL", error) && Exec(db, "BEGIN", error) &&
              Exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT NOT NULL)", error);
    sqlite3_stmt* insert = nullptr;
    if (ok && sqlite3_prepare_v2(db, "INSERT INTO prefs (key, value) VALUES (?1, ?2)", -1, &insert,
                                 nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        ok = false;
    }
    for (size_t i = 0; ok && i < rows.size(); ++i) {
        const auto& [key, value] = rows[i];
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        if (sqlite3_step(insert) != SQLITE_DONE) {
            error = sqlite3_errmsg(db);
            ok = false;
        }
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    ok = ok && Exec(db, "COMMIT", error);
    if (sqlite3_close_v2(db) != SQLITE_OK && ok) {
        error = "cannot close " + path;
        ok = false;
    }
    return ok;
}

}  // namespace

StoreRecovery::Rows StoreRecovery::ScanRows(sqlite3* db) {
    std::map<std::string, std::string> found;
    TableScan scan(db);
    if (!scan.usable()) return {};
    int64_t from = kFirst;
    // Each round reads up to the next damaged stretch, then looks for the first row that reads behind it.
    for (int round = 0; round < 64; ++round) {
        if (scan.ReadFrom(from, found)) break;
        int64_t bad = from;  // reading from here fails
        int64_t good = bad;
        for (uint64_t step = 1;; step = step > (uint64_t(1) << 62) ? ~uint64_t(0) : step * 2) {
            good = Advance(bad, step);
            if (scan.Readable(good)) break;
            if (good == kLast) return {found.begin(), found.end()};
        }
        // The first readable start lies in (bad, good]: halve the gap.
        while (Distance(bad, good) > 1) {
            const int64_t mid = Advance(bad, Distance(bad, good) / 2);
            (scan.Readable(mid) ? good : bad) = mid;
        }
        from = good;
    }
    return {found.begin(), found.end()};
}

bool StoreRecovery::HasUnknownSchemaFormat(const std::string& file) {
    char header[kHeaderSize];
    if (!ReadHeader(file, header)) return false;
    // SQLite reads only the number's last byte, and knows formats 1 to 4 (0 counts as 1).
    return std::memcmp(header, "SQLite format 3", 16) == 0 &&
           static_cast<unsigned char>(header[kSchemaFormatByte]) > kNewestSchemaFormat;
}

StoreRecovery::Rows StoreRecovery::ScanWithSchemaFormatMended(const std::string& file) {
    const std::string copy = file + ".reading";
    std::string error;
    const auto removeCopy = [&] {
        std::string ignored;
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) RemoveIfThere(copy + suffix, ignored);
    };
    removeCopy();
    std::error_code ec;
    const std::string wal = file + "-wal";
    if (!CopyFile(file, copy, error) ||
        (fs::exists(wal, ec) && fs::file_size(wal, ec) > 0 && !CopyFile(wal, copy + "-wal", error)) ||
        !WriteSchemaFormat(copy, error)) {
        removeCopy();
        return {};
    }
    Rows rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) rows = ScanRows(db);
    sqlite3_close_v2(db);
    removeCopy();
    return rows;
}

std::string StoreRecovery::CopyAside(const std::string& file, std::string& error) {
    std::error_code ec;
    for (int n = 1; n <= 1000; ++n) {
        const std::string name = file + ".damaged" + (n == 1 ? "" : "." + std::to_string(n));
        if (fs::exists(name, ec) || fs::exists(name + "-wal", ec)) continue;
        bool taken = false;
        if (!CopyFile(file, name, error, &taken)) {
            if (taken) continue;  // made by someone else just now
            return {};
        }
        // Committed writes may still sit in the log; the copy is only whole with it.
        const std::string wal = file + "-wal";
        if (fs::exists(wal, ec) && fs::file_size(wal, ec) > 0 && !CopyFile(wal, name + "-wal", error)) {
            ::unlink(name.c_str());
            return {};
        }
        SyncFolderOf(name);
        return name;
    }
    error = "every name from " + file + ".damaged to " + file + ".damaged.1000 is taken";
    return {};
}

bool StoreRecovery::Replace(const std::string& file, const Rows& rows, std::string& error) {
    const std::string fresh = file + ".recovering";
    // Left over from a recovery cut short: built again from scratch.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        if (!RemoveIfThere(fresh + suffix, error)) return false;
    if (!WriteStore(fresh, rows, error)) {
        std::string ignored;
        RemoveIfThere(fresh, ignored);
        RemoveIfThere(fresh + "-journal", ignored);
        return false;
    }
    // The old log must go before the fresh file takes the name, or SQLite would replay it onto it.
    for (const char* suffix : {"-wal", "-shm"})
        if (!RemoveIfThere(file + suffix, error)) return false;
    if (::rename(fresh.c_str(), file.c_str()) != 0) {
        error = Errno("cannot move the fresh store to", file);
        return false;
    }
    SyncFolderOf(file);
    return true;
}

}  // namespace platform
