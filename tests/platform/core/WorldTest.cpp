/*
 * Checks the clocks and the lifetime of a World. The first test feeds single frames of chosen
 * length and time scale to Step and counts the fixed updates that a component receives. The others
 * create, replace and destroy several worlds, using a component that reports the current world
 * during its own teardown, and end with calls made when no world exists.
 */
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"

namespace platform {
namespace {

struct FixedCounter : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

TEST(WorldTest, AFrameRunsABoundedNumberOfFixedSteps) {
    struct Case {
        const char* what;
        float timeScale;
        float frame;
        int steps;
    };
    const Case cases[] = {
        {"a stall at time scale 1: the game clock moves 1/3 s, no step is dropped", 1, 1.0f, 16},
        {"time scale 100: 83 steps are due, the bound runs", 100, 1.0f / 60, World::kMaxFixedStepsPerFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        world.scenes().CreateScene("Test");
        // Create puts the object into the current world, which is the newest one, so the world and
        // its scene have to come first.
        auto* counter = GameObject::Create("C")->AddComponent<FixedCounter>();
        world.setTimeScale(c.timeScale);
        world.Step(c.frame);
        EXPECT_EQ(counter->steps, c.steps);
        // The fixed clock may run ahead of the game clock by no more than the slack, and the next
        // check keeps it less than one step behind. This holds even in the case where the bound
        // cut steps off.
        EXPECT_GE(world.gameTime() + World::kClockSlack, world.fixedTime());
        EXPECT_LT(world.gameTime() - world.fixedTime(), World::kFixedDeltaTime)
            << "dropped time is not owed later";

        counter->steps = 0;
        world.setTimeScale(1);
        world.Step(1.0f / 60);
        EXPECT_LE(counter->steps, 1) << "no burst of catching up";
    }
}

// Addresses as numbers: the worlds they name are gone by the time they are compared.
using Seen = std::vector<std::uintptr_t>;
std::uintptr_t Id(const World* w) { return reinterpret_cast<std::uintptr_t>(w); }

/// Notes which world is current while its object is torn down, and makes an object then.
struct NotesTeardown : Component {
    Seen* seen;
    explicit NotesTeardown(Seen* s) : seen(s) {}
    void OnDestroy() override {
        seen->push_back(Id(&World::Get()));
        // An object born during teardown must belong to the dying world and be freed with it; the
        // live count at the end of the test would show a leak.
        GameObject::Create("MadeInTeardown");
    }
};

TEST(WorldTest, WorldsEndInAnyOrderAndEachTearsDownItself) {
    const size_t before = EngineObject::LiveCount();
    Seen seen;
    auto populate = [&seen](World& w) {
        w.scenes().CreateScene("Test");
        GameObject::Create("O")->AddComponent<NotesTeardown>(&seen);
    };
    auto a = std::make_unique<World>();
    // Has to run before the next world is made, because Create follows the current world and not
    // the parameter w.
    populate(*a);
    const std::uintptr_t oldA = Id(a.get());
    auto b = std::make_unique<World>();
    populate(*b);
    const std::uintptr_t oldB = Id(b.get());
    auto c = std::make_unique<World>();
    EXPECT_EQ(&World::Get(), c.get()) << "the newest is current";

    b.reset();  // from the middle
    EXPECT_EQ(seen, (Seen{oldB})) << "its teardown acted on itself, not on the current world";
    EXPECT_EQ(&World::Get(), c.get());
    EXPECT_EQ(c->scenes().sceneCount(), 0) << "nothing its teardown made landed in another world";

    // make_unique finishes before the assignment destroys the old world, so the old teardown runs
    // while a newer world exists. It must still see itself as current.
    a = std::make_unique<World>();  // replaced: the new one is made before the old one ends
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.at(1), oldA);
    EXPECT_EQ(&World::Get(), a.get()) << "the replacement, the newest alive";
    EXPECT_EQ(a->scenes().sceneCount(), 0);

    a.reset();
    EXPECT_EQ(&World::Get(), c.get());
    c.reset();
    EXPECT_FALSE(World::HasCurrent());
    EXPECT_EQ(EngineObject::LiveCount(), before) << "every world freed all it made";
}

TEST(WorldDeathTest, EngineCallsWithNoWorldEndTheProgramLoudly) {
    // The death check only means something if earlier tests left no world behind.
    ASSERT_FALSE(World::HasCurrent());
    EXPECT_DEATH(World::Get(), "no world");
}

}  // namespace
}  // namespace platform
