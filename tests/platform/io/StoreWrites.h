#pragma once
#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/io/KeyValueStore.h"

namespace platform::testing {

/// Every write a store makes while this lives, in order, as (key, value): read from the statements
/// SQLite runs, so it sees exactly what reaches the store.
class StoreWrites {
public:
    explicit StoreWrites(KeyValueStore& store) : db_(store.database()) {
        sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &StoreWrites::Trace, this);
    }
    ~StoreWrites() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
    StoreWrites(const StoreWrites&) = delete;
    StoreWrites& operator=(const StoreWrites&) = delete;

    std::vector<std::pair<std::string, std::string>> writes;

    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const auto& [key, value] : writes) out.push_back(key);
        return out;
    }
    /// The values written under `key`, in order.
    std::vector<std::string> values(const std::string& key) const {
        std::vector<std::string> out;
        for (const auto& [k, value] : writes)
            if (k == key) out.push_back(value);
        return out;
    }

private:
    static int Trace(unsigned, void* self, void* stmt, void*) {
        char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(stmt));
        if (!sql) return 0;
        const std::string text(sql);
        sqlite3_free(sql);
        if (text.rfind("INSERT INTO prefs", 0) != 0) return 0;
        size_t at = text.find("VALUES (");
        if (at == std::string::npos) return 0;
        at += 8;
        std::string key = Literal(text, at);
        at = text.find('\'', at);
        std::string value = at == std::string::npos ? std::string() : Literal(text, at);
        static_cast<StoreWrites*>(self)->writes.emplace_back(std::move(key), std::move(value));
        return 0;
    }
    /// The SQL text literal starting at `at` ('…', a quote doubled inside); `at` ends past it.
    static std::string Literal(const std::string& sql, size_t& at) {
        std::string out;
        for (size_t i = at + 1; i < sql.size(); ++i) {
            if (sql[i] != '\'') {
                out += sql[i];
            } else if (i + 1 < sql.size() && sql[i + 1] == '\'') {
                out += '\'';
                ++i;
            } else {
                at = i + 1;
                return out;
            }
        }
        at = sql.size();
        return out;
    }

    sqlite3* db_;
};

}  // namespace platform::testing
