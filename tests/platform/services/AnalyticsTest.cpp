/*
 * Logs events and compares what reaches the in-memory record, the database table, the log and the
 * listeners. The fixture puts a new in-memory key-value store in place before each test, and
 * Rows() reads the table back through that store's database handle.
 */
#include "platform/services/Analytics.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/WorldFixture.h"
#include "platform/io/KeyValueStore.h"

namespace platform {
namespace {

class AnalyticsTest : public testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        KeyValueStore::SetCurrent(KeyValueStore::OpenInMemory());
    }
    void TearDown() override {
        KeyValueStore::SetCurrent(nullptr);
        WorldFixture::TearDown();
    }

    /// The rows of the analytics table, "name params" each, in insertion order.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        sqlite3_stmt* stmt = nullptr;
        sqlite3* db = KeyValueStore::Current().database();
        const std::string sql = std::string("SELECT name, params FROM ") + Analytics::kTable + " ORDER BY id";
        // A failed prepare, as when the table does not exist, gives an empty list; SQLite leaves
        // the statement null then, so there is nothing to finalize.
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return rows;
        // SQLite keeps the column text only until the next step, so each row is copied into a
        // string at once.
        while (sqlite3_step(stmt) == SQLITE_ROW)
            rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) + " " +
                           reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
        sqlite3_finalize(stmt);
        return rows;
    }
};

TEST_F(AnalyticsTest, EventsKeepTheirOrderAndTypedParametersInTheRecordTheDatabaseAndTheLog) {
    std::vector<std::string> heard;
    Analytics::OnLogged().AddListener([&](const AnalyticsEvent& e) { heard.push_back(e.name); });
    // Thirty default steps bring the real clock to 0.5 seconds, the time later expected on the
    // event.
    Step(30);
    Analytics::LogEvent("level_start_3");
    Analytics::LogEvent("level_complete_3", {AnalyticsParameter::Int("time_s", 84),
                                             AnalyticsParameter::String("result", "win")});
    // 1 << 40 is 1099511627776, beyond 32 bits, so this shows that integers keep 64 bits into the
    // JSON. The quotes in the name must come back unescaped from the name column.
    Analytics::LogEvent("odd \"name\"", {AnalyticsParameter::Int("big", int64_t(1) << 40)});

    ASSERT_EQ(Analytics::Logged().size(), 3u);
    const AnalyticsEvent& complete = Analytics::Logged()[1];
    EXPECT_EQ(complete.name, "level_complete_3");
    EXPECT_EQ(complete.parameters, (std::vector<AnalyticsParameter>{AnalyticsParameter::Int("time_s", 84),
                                                                     AnalyticsParameter::String("result", "win")}));
    EXPECT_NEAR(complete.realTime, 0.5, 1e-6);
    EXPECT_EQ(heard, (std::vector<std::string>{"level_start_3", "level_complete_3", "odd \"name\""}));

    EXPECT_EQ(Rows(), (std::vector<std::string>{"level_start_3 {}",
                                                "level_complete_3 {\"time_s\":84,\"result\":\"win\"}",
                                                "odd \"name\" {\"big\":1099511627776}"}));
    EXPECT_TRUE(log_.Contains("Analytics: level_complete_3 {\"time_s\":84,\"result\":\"win\"}", LogLevel::Info));

    Analytics::ClearRecord();
    EXPECT_TRUE(Analytics::Logged().empty());
    EXPECT_EQ(Rows().size(), 3u);  // the database keeps its history
}

TEST_F(AnalyticsTest, ATableItCannotWriteIsReportedOnceAndEventsAreStillRecorded) {
    // Someone else's table of the same name: the insert fails.
    char* error = nullptr;
    // Must come before the first event, so the single-column table is already there when a name
    // and parameters are to be stored.
    ASSERT_EQ(sqlite3_exec(KeyValueStore::Current().database(), "CREATE TABLE analytics_events (x)", nullptr,
                           nullptr, &error),
              SQLITE_OK);
    Analytics::LogEvent("a");
    Analytics::LogEvent("b");
    // Both inserts fail but one error is logged, and it names a, the first event.
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log_.Contains("Cannot keep the analytics event a in the in-memory save store"));
    EXPECT_EQ(Analytics::Logged().size(), 2u);
    EXPECT_TRUE(log_.Contains("Analytics: b {}"));
}

}  // namespace
}  // namespace platform
