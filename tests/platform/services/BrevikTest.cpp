/*
 * Drives the service's start-up with stepped time, checks who is told when it finishes, and
 * compares the record of game calls. The state belongs to the current world, so a second World
 * made inside a test has its own. Handlers subscribed before the finish wait for it; those
 * subscribed later run at once.
 */
#include "platform/services/Brevik.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/WorldFixture.h"

namespace platform {
namespace {

using BrevikTest = testing::WorldFixture;

TEST_F(BrevikTest, InitialisationFinishesAfterItsDelayOnTheRealClock) {
    // The game clock stands still: only real time counts.
    world().setTimeScale(0);
    std::vector<std::string> heard;
    // std::to_string turns the flags into digits, so "first 00" means both arrived false. The
    // nested subscription is made when initialisation is already over, which puts "nested" before
    // "second".
    Brevik::SubscribeOnInitFinishedEvent([&](bool ads, bool tracking) {
        heard.push_back("first " + std::to_string(ads) + std::to_string(tracking));
        // Subscribing from inside a handler is answered at once.
        Brevik::SubscribeOnInitFinishedEvent([&](bool, bool) { heard.push_back("nested"); });
    });
    const auto dropped = Brevik::SubscribeOnInitFinishedEvent([&](bool, bool) { heard.push_back("dropped"); });
    Brevik::SubscribeOnInitFinishedEvent([&](bool, bool) { heard.push_back("second"); });
    EXPECT_TRUE(Brevik::UnsubscribeOnInitFinishedEvent(dropped));

    Brevik::Initialize();
    Brevik::Initialize();  // a second start does not push the finish back
    EXPECT_TRUE(Brevik::IsInitializing());
    // Four steps make 0.4 seconds, still short of the delay; the fifth reaches 0.5 and finishes.
    Step(4, 0.1f);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(Brevik::IsInitialized());
    Step(1, 0.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 00", "nested", "second"}));
    EXPECT_TRUE(Brevik::IsInitialized());
    EXPECT_FALSE(Brevik::IsInitializing());

    Step(30);
    EXPECT_EQ(heard.size(), 3u);  // each handler once
    // The handler has already run when this returns, and the 0 means there is no subscription to
    // cancel.
    EXPECT_EQ(Brevik::SubscribeOnInitFinishedEvent([&](bool, bool) { heard.push_back("late"); }), 0u);
    EXPECT_EQ(heard.back(), "late");
}

TEST_F(BrevikTest, WithoutInitializeItNeverFinishesAndEachWorldStartsFresh) {
    bool done = false;
    Brevik::SubscribeOnInitFinishedEvent([&](bool, bool) { done = true; });
    Step(600);
    EXPECT_FALSE(done);

    Brevik::Initialize();
    Step(60);
    ASSERT_TRUE(done);
    Brevik::OnGameStarted(1);
    {
        // While this world lives it is the current one and the service starts empty; leaving the
        // block brings back the outer world's finished state and its one recorded call.
        World next;  // a new run
        EXPECT_FALSE(Brevik::IsInitialized());
        EXPECT_TRUE(Brevik::Calls().empty());
    }
    EXPECT_TRUE(Brevik::IsInitialized());
    EXPECT_EQ(Brevik::Calls().size(), 1u);
}

TEST_F(BrevikTest, GameCallsAreRecordedInOrderWithTheirArguments) {
    std::vector<std::string> heard;
    Brevik::OnCall().AddListener([&](const BrevikCall& c) { heard.push_back(c.name()); });
    const BrevikProperties props{{"mode", "daily"}};
    Brevik::OnGameStarted(7);
    Brevik::OnGameFinished(false, 0.0f, 7);
    Brevik::OnGameFinished(true, 12.5f, 8, &props);

    using K = BrevikCall::Kind;
    // The record puts the level ahead of the outcome, while OnGameFinished takes it after. A call
    // without properties is recorded as nullopt, not as an empty set.
    EXPECT_EQ(Brevik::Calls(), (std::vector<BrevikCall>{
                                   {K::GameStarted, 7, false, 0.0f, std::nullopt},
                                   {K::GameFinished, 7, false, 0.0f, std::nullopt},
                                   {K::GameFinished, 8, true, 12.5f, props},
                               }));
    EXPECT_EQ(heard, (std::vector<std::string>{"OnGameStarted", "OnGameFinished", "OnGameFinished"}));
    EXPECT_TRUE(log_.Contains("Brevik: OnGameFinished level 7 not complete"));
    Brevik::ClearRecord();
    EXPECT_TRUE(Brevik::Calls().empty());
}

}  // namespace
}  // namespace platform
