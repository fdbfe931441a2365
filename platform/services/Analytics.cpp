/*
 * Records each event in the save store's SQLite database, in the log and in a list in memory, then
 * tells the listeners. LogEvent runs these steps in that order, and a failed database write does
 * not stop the later ones. The list, the listeners and the failure flag live in a system of the
 * current world, reached through State.
 */
#include "platform/services/Analytics.h"

#include <sqlite3.h>

#include "platform/core/World.h"
#include "platform/core/WorldSystem.h"
#include "platform/io/JsonWriter.h"
#include "platform/io/KeyValueStore.h"
#include "platform/io/Log.h"

namespace platform {
namespace {

/// A long session logs an event per level; the record is for tests and the dump.
constexpr size_t kRecordLimit = 4096;

struct AnalyticsState : WorldSystem {
    std::vector<AnalyticsEvent> logged;
    Signal<const AnalyticsEvent&> onLogged;
    /// Only the first of a run of failed writes is logged (a full disk fails every event).
    bool writeFailing = false;
};

AnalyticsState& State() { return World::Get().system<AnalyticsState>(); }

/// Appends the event to the store's database; false with the reason when it cannot.
bool Store(const AnalyticsEvent& event, const std::string& params, std::string& error) {
    sqlite3* db = KeyValueStore::Current().database();
    if (!db) {
        error = "the save store has no database";
        return false;
    }
    char* message = nullptr;
    // Run for each event; it does nothing once the table exists.
    const std::string create = std::string("CREATE TABLE IF NOT EXISTS ") + Analytics::kTable +
                               " (id INTEGER PRIMARY KEY AUTOINCREMENT, real_time REAL NOT NULL, "
                               "name TEXT NOT NULL, params TEXT NOT NULL)";
    if (sqlite3_exec(db, create.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied into the string before SQLite's own buffer is freed.
        error = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        return false;
    }
    const std::string insert =
        std::string("INSERT INTO ") + Analytics::kTable + " (real_time, name, params) VALUES (?1, ?2, ?3)";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, insert.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    sqlite3_bind_double(stmt, 1, event.realTime);
    // SQLITE_STATIC means SQLite does not copy the text, so the event and params must stay
    // unchanged until the statement is finalized.
    sqlite3_bind_text(stmt, 2, event.name.c_str(), static_cast<int>(event.name.size()), SQLITE_STATIC);
    sqlite3_bind_text(stmt, 3, params.c_str(), static_cast<int>(params.size()), SQLITE_STATIC);
    const bool ok = sqlite3_step(stmt) == SQLITE_DONE;
    // Read before finalizing, since later calls on the connection can replace the message.
    if (!ok) error = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return ok;
}

}  // namespace

void Analytics::LogEvent(std::string_view name) { LogEvent(name, {}); }

void Analytics::LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
    auto& s = State();
    AnalyticsEvent event{std::string(name), std::move(parameters), World::Get().realTime()};
    // Built from the event, because the argument has been moved from.
    const std::string params = ParametersJson(event.parameters);

    std::string error;
    if (Store(event, params, error)) {
        // A success ends the run of failures, so the next failure is logged again.
        s.writeFailing = false;
    } else if (!s.writeFailing) {
        s.writeFailing = true;
        const std::string& path = KeyValueStore::Current().path();
        Log::Error("Cannot keep the analytics event " + event.name + " in " +
                   (path.empty() ? std::string("the in-memory save store") : path) + ": " + error);
    }
    Log::Info("Analytics: " + event.name + " " + params);

    // At 4096 events the oldest 2048 go in one step, so the costly shift is rare; the new event
    // makes 2049.
    if (s.logged.size() >= kRecordLimit) s.logged.erase(s.logged.begin(), s.logged.begin() + kRecordLimit / 2);
    s.logged.push_back(std::move(event));
    // The listener may log again: hand it a copy, the record can move under it.
    const AnalyticsEvent copy = s.logged.back();
    s.onLogged.Invoke(copy);
}

// A later LogEvent can move or drop elements, so do not keep references to them.
const std::vector<AnalyticsEvent>& Analytics::Logged() { return State().logged; }

// Clears the list in memory only; database rows and listeners stay.
void Analytics::ClearRecord() { State().logged.clear(); }

Signal<const AnalyticsEvent&>& Analytics::OnLogged() { return State().onLogged; }

std::string Analytics::ParametersJson(const std::vector<AnalyticsParameter>& parameters) {
    JsonWriter w;
    w.BeginObject();
    for (const auto& p : parameters) {
        w.Key(p.name);
        // Anything that is not an integer is read as a string, so a third value type would need
        // its own branch here.
        if (const auto* i = std::get_if<int64_t>(&p.value)) w.Int(*i);
        else w.String(std::get<std::string>(p.value));
    }
    w.EndObject();
    return w.str();
}

}  // namespace platform
