/*
 * Checks that VCoroutine::Instance yields a single runner without any setup, keeps it in the
 * survivors scene, and lets its routines go on ticking across a scene load.
 */
#include "_Varno/Utilities/VCoroutine.h"

#include "_Varno/VarnoFixture.h"
#include "platform/core/Routine.h"

namespace {

using platform::GameObject;
using Varno::Utilities::VCoroutine;

// Never finishes by itself, so the handle should still be running at the end. The counter is held
// by reference and must be alive at every resume.
platform::Routine CountTicks(int& ticks) {
    for (;;) {
        co_await platform::NextFrame{};
        ++ticks;
    }
}

using VCoroutineTest = Varno::testing::VarnoFixture;

TEST_F(VCoroutineTest, OneRunnerThatSurvivesLoadsAndKeepsItsRoutinesRunning) {
    Register("Play", [](platform::Scene&) {});
    VCoroutine* runner = VCoroutine::Instance();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(VCoroutine::Instance(), runner);
    EXPECT_EQ(runner->gameObject().name(), "CoroutineRunner");
    EXPECT_EQ(runner->gameObject().scene(), &world().scenes().survivors());

    int ticks = 0;
    auto handle = runner->RunCoroutine(CountTicks(ticks));
    EXPECT_FALSE(handle.empty());
    Step(3);
    // A baseline taken before the load, so the last check proves that ticks came after it.
    const int before = ticks;
    EXPECT_GT(before, 0);

    Load("Play");
    Step(3);
    EXPECT_EQ(VCoroutine::Instance(), runner);
    EXPECT_EQ(GameObject::FindObjectsOfType<VCoroutine>().size(), 1u);
    EXPECT_TRUE(handle.running());
    EXPECT_GT(ticks, before);
}

}  // namespace
