/*
 * Checks which events a level start and a level end send, in what order, and how the playing time
 * is measured. The fixture steps the game clock by hand and reads the events back from a
 * ServiceJournal. The start time belongs to LogEvent and not to an object in the scene, so SetUp
 * resets it for each test.
 */
#include "_Game/Scripts/LogEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/WorldFixture.h"
#include "platform/io/JsonWriter.h"
#include "platform/services/ServiceJournal.h"

namespace Game::Scripts {
namespace {

class LogEventTest : public platform::testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        LogEvent::ResetStartTime();
        journal_ = std::make_unique<platform::ServiceJournal>();
    }
    // The journal is released before the world it was created in.
    void TearDown() override {
        journal_.reset();
        WorldFixture::TearDown();
    }
    /// Steps whole quarter seconds: the game clock lands exactly on the value.
    void Wait(double seconds) { Step(static_cast<int>(seconds * 4), 0.25f); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& e : journal_->entries()) lines.push_back(e.name + " " + platform::JsonWriter::Dump(e.params));
        return lines;
    }

    std::unique_ptr<platform::ServiceJournal> journal_;
};

TEST_F(LogEventTest, StartAndEndReportToAnalyticsThenTheSdkWithTimeRoundedHalvesToEven) {
    struct Case {
        int level;
        bool win;
        double playSeconds;
        const char* timeS;
        const char* result;
        const char* complete;
    };
    // Halves go to the even number: 83.5 gives 84 but 82.5 gives 82, where plain rounding up would
    // give 83.
    for (const Case& c : {Case{12, true, 83.5, "84", "win", "true"}, Case{12, true, 82.5, "82", "win", "true"},
                          Case{4, false, 10.25, "10", "lose", "false"}, Case{4, false, 10.75, "11", "lose", "false"}}) {
        SCOPED_TRACE(c.playSeconds);
        // Only the journal is emptied; the clock runs on from case to case, so each time must
        // count from its own StartLevel.
        journal_->Clear();
        Wait(3);  // a level start late in the run: time counts from it
        LogEvent::StartLevel(c.level);
        Wait(c.playSeconds);
        LogEvent::EndLevel(c.level, c.win);
        const std::string n = std::to_string(c.level);
        EXPECT_EQ(Lines(), (std::vector<std::string>{
                               "level_start_" + n + " {}",
                               "OnGameStarted {\"levelNumber\":" + n + "}",
                               "level_complete_" + n + " {\"time_s\":" + c.timeS + ",\"result\":\"" + c.result + "\"}",
                               std::string("OnGameFinished {\"levelComplete\":") + c.complete +
                                   ",\"score\":0.0,\"levelNumber\":" + n + "}",
                           }));
    }
}

TEST_F(LogEventTest, AnEndWithoutAStartMeasuresFromTheStartOfTheRun) {
    Wait(5);
    LogEvent::EndLevel(1, false);
    ASSERT_EQ(journal_->entries().size(), 2u);
    EXPECT_EQ(journal_->entries()[0].params["time_s"], 5);
}

TEST_F(LogEventTest, TheStartTimeSurvivesASceneLoad) {
    world().scenes().RegisterScene("Next", [](platform::Scene&) {});
    Wait(2);
    LogEvent::StartLevel(2);
    world().scenes().LoadScene("Next");
    Wait(7);
    LogEvent::EndLevel(2, true);
    // The start wrote entries 0 and 1, so the completion is entry 2. The level began at 2 s and
    // ended at 9 s; a lost start time would give 9.
    EXPECT_EQ(journal_->entries()[2].params["time_s"], 7);
}

}  // namespace
}  // namespace Game::Scripts
