/*
 * Makes calls on two separate services and checks that one journal object lists them in the order
 * made, each with its name and parameters, for as long as the object lives.
 */
#include "platform/services/ServiceJournal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/WorldFixture.h"
#include "platform/io/JsonWriter.h"
#include "platform/services/Analytics.h"

namespace platform {
namespace {

using ServiceJournalTest = testing::WorldFixture;

TEST_F(ServiceJournalTest, InterleavesBothServicesInCallOrder) {
    Analytics::LogEvent("before");  // made before the journal: not in it
    auto journal = std::make_unique<ServiceJournal>();
    Analytics::LogEvent("level_start_3");
    Brevik::OnGameStarted(3);
    Analytics::LogEvent("level_complete_3",
                        {AnalyticsParameter::Int("time_s", 84), AnalyticsParameter::String("result", "win")});
    const BrevikProperties props{{"k", "v"}};
    Brevik::OnGameFinished(true, 0.0f, 3, &props);

    // Flattening an entry to its name plus JSON lets one comparison check order, names and
    // parameters together.
    std::vector<std::string> lines;
    for (const auto& e : journal->entries()) lines.push_back(e.name + " " + JsonWriter::Dump(e.params));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "level_start_3 {}",
                         "OnGameStarted {\"levelNumber\":3}",
                         "level_complete_3 {\"time_s\":84,\"result\":\"win\"}",
                         "OnGameFinished {\"levelComplete\":true,\"score\":0.0,\"levelNumber\":3,"
                         "\"eventProperties\":{\"k\":\"v\"}}",
                     }));

    journal.reset();  // stops listening
    // Both listener counts must be back at zero once the journal is gone, because a listener left
    // behind would refer to an object that no longer exists.
    EXPECT_EQ(Analytics::OnLogged().listenerCount(), 0u);
    EXPECT_EQ(Brevik::OnCall().listenerCount(), 0u);
}

}  // namespace
}  // namespace platform
