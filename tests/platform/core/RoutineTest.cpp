/*
 * Runs coroutines on component hosts in a world stepped by hand, at 1/60 s a frame unless told
 * otherwise, and checks the frame they resume in, how they end and when their frames are freed. A
 * test starts routines through a host, advances time with Step, then reads what the routines wrote
 * through references into locals or fixture members. Those targets have to outlive the routines.
 * The scheduler's routine count and guards placed inside coroutine frames show whether a stopped,
 * failed or finished routine left anything behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/WorldFixture.h"

namespace platform {
namespace {

// Adds nothing to Component: starting and stopping routines, which is what the tests use it for,
// comes from the base class.
struct Host : Component {};

class RoutineTest : public testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The object name matters beyond this line: the nested error test expects "Host", in
        // quotes, in the logged message.
        host = Make("Host")->AddComponent<Host>();
    }
    Host* host = nullptr;
    std::vector<std::string> journal;
    int64_t Frame() { return world().frameCount(); }
};

// The coroutine frame stores j as a reference and s as a copy, so the vector has to outlive the
// routine; passing the fixture's journal satisfies that.
Routine GameWait(std::vector<std::string>& j, float s) {
    j.push_back("begin");
    co_await WaitForSeconds(s);
    j.push_back("end");
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
    auto h = host->StartCoroutine(GameWait(journal, 0.5f));
    EXPECT_EQ(journal, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(h.running());
    Step(29);  // 29/60 s
    EXPECT_EQ(journal.size(), 1u);
    Step(1);  // exactly 0.5 s
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "end"}));
    EXPECT_FALSE(h.running());
}

TEST_F(RoutineTest, ZeroOrNegativeWaitsDoNotWait) {
    host->StartCoroutine(GameWait(journal, 0));
    host->StartCoroutine(GameWait(journal, -1));
    // The order also shows that the first routine ran to its end inside its StartCoroutine call,
    // before the second was started.
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "end", "begin", "end"}));
}

TEST_F(RoutineTest, EveryWaitKindResumesWhenItShould) {
    struct Case {
        const char* name;
        std::function<Routine(int64_t&)> make;
        int64_t expectedFrame;  // frame in which it resumes; started outside a frame at frame 0
    };
    bool flag = false;
    // The closure in the "until" case captures flag, and a coroutine lambda reads its captures
    // from the closure object, not from the coroutine frame. The closures therefore have to stay
    // alive while their routines wait, which holding them in this vector until the test ends
    // ensures.
    std::vector<Case> cases = {
        {"next frame", [](int64_t& at) -> Routine { co_await NextFrame{}; at = World::Get().frameCount(); }, 1},
        {"end of frame", [](int64_t& at) -> Routine { co_await WaitForEndOfFrame{}; at = World::Get().frameCount(); }, 1},
        {"game seconds", [](int64_t& at) -> Routine { co_await WaitForSeconds(0.1f); at = World::Get().frameCount(); }, 6},
        {"real seconds", [](int64_t& at) -> Routine { co_await WaitForSecondsRealtime(0.1f); at = World::Get().frameCount(); }, 6},
        {"until", [&flag](int64_t& at) -> Routine { co_await WaitUntil([&] { return flag; }); at = World::Get().frameCount(); }, 4},
        {"nested routine", [](int64_t& at) -> Routine {
             // The child starts in the same call as its parent, at frame 0, and resumes in frames
             // 1 and 2. The parent goes on in the frame its child finishes, hence 2 and not 3.
             co_await [](int n) -> Routine { for (int i = 0; i < n; ++i) co_await NextFrame{}; }(2);
             at = World::Get().frameCount();
         }, 2},
    };
    // Sized once up front because the routines keep references to its elements, which a
    // reallocation would leave dangling. A value still at -1 means the routine did not resume at
    // all.
    std::vector<int64_t> resumed(cases.size(), -1);
    for (size_t i = 0; i < cases.size(); ++i) host->StartCoroutine(cases[i].make(resumed[i]));
    // Eight frames go past the latest expected one, 6 (0.1 s at 60 frames a second), so a slightly
    // late resume reports its real frame number instead of -1.
    for (int f = 1; f <= 8; ++f) {
        if (f == 4) flag = true;  // set before frame 4 runs
        Step();
    }
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(resumed[i], cases[i].expectedFrame) << cases[i].name;
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdate) {
    struct Late : Component {
        std::vector<std::string>* j;
        explicit Late(std::vector<std::string>* jj) : j(jj) {}
        void LateUpdate() override { j->push_back("late"); }
    };
    Make("L")->AddComponent<Late>(&journal);
    // The journal is passed as an argument rather than captured: this closure is a temporary that
    // dies at the end of the statement, while parameters live in the coroutine frame across waits.
    host->StartCoroutine([](std::vector<std::string>& j) -> Routine {
        co_await WaitForEndOfFrame{};
        j.push_back("eof");
        co_await WaitForEndOfFrame{};  // asked inside the end-of-frame pass: the next frame's
        j.push_back("eof2");
    }(journal));
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"late", "eof", "late", "eof2"}));
}

TEST_F(RoutineTest, GameWaitsFreezeUnderTimeScaleZeroButRealWaitsDoNot) {
    world().setTimeScale(0);
    bool game = false, real = false;
    host->StartCoroutine([](bool& done) -> Routine { co_await WaitForSeconds(0.5f); done = true; }(game));
    host->StartCoroutine([](bool& done) -> Routine { co_await WaitForSecondsRealtime(0.5f); done = true; }(real));
    // 60 frames are 1 s of real time, twice what the real wait needs, while the game clock stays
    // at 0.
    Step(60);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);
    EXPECT_DOUBLE_EQ(world().gameTime(), 0.0);
    EXPECT_NEAR(world().realTime(), 1.0, 1e-6);
    world().setTimeScale(1);
    // The game wait still has its whole 0.5 s to go, since no game time passed while frozen; 30
    // frames at 1/60 s cover it exactly.
    Step(30);
    EXPECT_TRUE(game);
}

TEST_F(RoutineTest, GameClockDeltaIsCappedButRealClockIsNot) {
    // A single frame lasting 5 s: the game delta stops at World::kMaxGameDelta, while the unscaled
    // delta reports the full length.
    Step(1, 5.0f);
    EXPECT_FLOAT_EQ(world().deltaTime(), World::kMaxGameDelta);
    EXPECT_FLOAT_EQ(world().unscaledDeltaTime(), 5.0f);
}

TEST_F(RoutineTest, AReusedWaitWaitsItsFullLengthEachTime) {
    std::vector<int64_t> frames;
    host->StartCoroutine([](std::vector<int64_t>& out) -> Routine {
        // Each await has to count from its own start. 0.25 s is 15 frames, giving 15, 30 and 45; a
        // deadline kept from the first await would already have passed at the second and give 15,
        // 15, 15.
        WaitForSeconds half(0.25f);
        for (int i = 0; i < 3; ++i) {
            co_await half;
            out.push_back(World::Get().frameCount());
        }
    }(frames));
    Step(60);
    EXPECT_EQ(frames, (std::vector<int64_t>{15, 30, 45}));
}

TEST_F(RoutineTest, StoppingByHandleAndAllOfAHost) {
    int ticks = 0;
    auto forever = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame{};
        }
    };
    RoutineHandle a = host->StartCoroutine(forever(ticks));
    host->StartCoroutine(forever(ticks));
    Step(2);
    // Each routine counts once on starting and once in each of two frames: 2 x 3 = 6. With one
    // stopped, the next two frames add only 2, making 8.
    EXPECT_EQ(ticks, 6);
    host->StopCoroutine(a);
    EXPECT_TRUE(a.empty());
    host->StopCoroutine(a);  // harmless twice
    Step(2);
    EXPECT_EQ(ticks, 8);
    host->StopAllCoroutines();
    Step(2);
    EXPECT_EQ(ticks, 8);
    EXPECT_EQ(world().routines().count(), 0u);
}

TEST_F(RoutineTest, ARoutineCanStopItself) {
    int after = 0;
    host->StartCoroutine([](Host* h, int& n) -> Routine {
        co_await NextFrame{};
        h->StopAllCoroutines();
        ++n;  // runs to the next suspension point, then the frame is freed
        co_await NextFrame{};
        ++n;
    }(host, after));
    Step(3);
    EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, HostDestroyedOrDeactivatedEndsTheRoutine) {
    int ticks = 0;
    auto forever = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame{};
        }
    };
    GameObject* other = Make("Other");
    Host* second = other->AddComponent<Host>();
    auto h1 = host->StartCoroutine(forever(ticks));
    auto h2 = second->StartCoroutine(forever(ticks));
    // Deactivating ends the routine at once, with no Step needed, whereas the Destroy below takes
    // effect only at the end of the next frame.
    host->gameObject().SetActive(false);
    EXPECT_FALSE(h1.running());
    GameObject::Destroy(other);
    Step(3);
    EXPECT_FALSE(h2.running());
    EXPECT_EQ(ticks, 3);  // both ran once at start, the second once more before its end-of-frame destroy

    host->gameObject().SetActive(true);
    EXPECT_TRUE(host->StartCoroutine(forever(ticks)).running());
    host->gameObject().SetActive(false);
    EXPECT_TRUE(host->StartCoroutine(forever(ticks)).empty()) << "no routine starts on an inactive host";
    EXPECT_TRUE(log_.Contains("inactive", LogLevel::Warning));
}

TEST_F(RoutineTest, WaitForAnotherRoutine) {
    bool done = false;
    RoutineHandle inner = host->StartCoroutine(GameWait(journal, 0.1f));
    host->StartCoroutine([](RoutineHandle h, bool& d) -> Routine {
        co_await WaitForRoutine(h);
        d = true;
    }(inner, done));
    Step(5);
    EXPECT_FALSE(done);
    // The inner wait of 0.1 s ends in frame 6. Stepping to frame 7 leaves one frame of slack, so
    // the test does not depend on whether the waiter resumes in that same frame or the next.
    Step(2);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Placed as a local in a routine, it starts another routine from its destructor, so StartCoroutine
// is entered while the scheduler is still freeing the first one. Both pointers have to be valid at
// that moment.
struct StartsOnTheWayOut {
    Host* other;
    int* started;
    ~StartsOnTheWayOut() {
        other->StartCoroutine([](int& n) -> Routine {
            ++n;
            co_await NextFrame{};
        }(*started));
    }
};

TEST_F(RoutineTest, AFreedRoutineMayStartAnotherOnItsWayOut) {
    Host* other = Make("Other")->AddComponent<Host>();
    int started = 0;
    host->StartCoroutine([](Host* o, int* n) -> Routine {
        // The loop below has no exit, so this destructor runs only when the frame itself is
        // destroyed by a stop.
        StartsOnTheWayOut guard{o, n};
        for (;;) co_await NextFrame{};
    }(other, &started));
    // Fill the scheduler so the routine started while stopping has to grow its storage.
    for (int i = 0; i < 7; ++i) host->StartCoroutine([]() -> Routine { for (;;) co_await NextFrame{}; }());
    // Stops eight routines, the guarded one and the seven fillers. The one started midway belongs
    // to other, so it has to survive this call and is the single routine counted below.
    host->StopAllCoroutines();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(world().routines().count(), 1u);
    // Resumes the surviving routine, showing that the scheduler can still run it after the nested
    // start.
    Step();
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

/// Counts its own destruction: shows when a routine's frame is freed.
struct FrameGuard {
    int* freed;
    // Any copy would add to the count as well, so guards are built in place and never passed
    // around. The counter has to outlive the routine's frame.
    ~FrameGuard() { ++*freed; }
};

TEST_F(RoutineTest, ConditionWaitsKeepWhatTheyCaptureIntactAcrossFrames) {
    // Under GCC 12 a temporary wait whose lambda owns memory is destroyed twice; those shapes are refused
    // at compile time (see tests/refused), and these are the ones that stay allowed.
    auto shared = std::make_shared<int>(0);
    std::string word = "a string too long for the small-string buffer";
    std::vector<std::string> seen;
    // Traced by the value of shared: 1 passes the first wait, 2 the second, 3 the named one and
    // records the word once. 4 passes both awaits of the last wait in one step and records it
    // again. Before step 4 the output may thus hold one entry, which is why the loop's check
    // exempts i > 3.
    host->StartCoroutine([](std::string s, std::shared_ptr<int> p, std::vector<std::string>& out) -> Routine {
        co_await WaitUntil([&p] { return *p >= 1; });  // temporary, by reference
        // The raw pointer stays valid because p, held in the routine's frame, keeps the integer
        // alive.
        co_await WaitWhile(
            [raw = p.get(), limit = 2] { return *raw < limit; });   // temporary, trivial captures
        WaitUntil named([s, p] { return *p >= 3 && !s.empty(); });  // named, owning captures
        co_await named;
        out.push_back(s);
        auto again = WaitWhile([s, p] { return *p < 4 || s.empty(); });
        co_await again;
        co_await again;  // a named wait may be awaited again
        out.push_back(s);
    }(word, shared, seen));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(seen.empty() || i > 3) << i;
        *shared = i;
        Step();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{word, word}));
    EXPECT_EQ(world().routines().count(), 0u);
    EXPECT_EQ(shared.use_count(), 1) << "every copy the routine held is gone";
}

TEST_F(RoutineTest, NestedRoutinesGetOwningArgumentsIntact) {
    auto shared = std::make_shared<int>(7);
    std::string got;
    host->StartCoroutine([](std::shared_ptr<int> p, std::string& out) -> Routine {
        auto child = [](std::string s, std::shared_ptr<int> q, std::string& o) -> Routine {
            co_await NextFrame{};
            o = s + std::to_string(*q);
        };
        // The temporary string is gone from the caller once this expression ends, but the child
        // reads its own by-value copy after a frame has passed. The 40 characters are meant to
        // need heap storage, so a mishandled copy would show.
        co_await child(std::string(40, 'x'), p, out);
        // Moving p gives up the parent's own share. The second child overwrites the first one's
        // output in frame 2, so the final text is the literal followed by 7.
        co_await child("a literal long enough to need the heap ", std::move(p), out);
    }(shared, got));
    Step(3);
    EXPECT_EQ(got, "a literal long enough to need the heap 7");
    EXPECT_EQ(shared.use_count(), 1);
}

TEST_F(RoutineTest, AConditionThatEndsItsOwnRoutineFinishesBeforeTheFrameIsFreed) {
    struct Case {
        const char* name;
        std::function<void(Host*, RoutineHandle&)> end;
        bool hostSurvives;
    };
    const std::vector<Case> cases = {
        {"stops all of its host's routines", [](Host* h, RoutineHandle&) { h->StopAllCoroutines(); }, true},
        {"stops itself by handle", [](Host* h, RoutineHandle& self) { h->StopCoroutine(self); }, true},
        {"deactivates its host", [](Host* h, RoutineHandle&) { h->gameObject().SetActive(false); }, true},
        {"destroys its host's object",
         [](Host* h, RoutineHandle&) { GameObject::DestroyImmediate(&h->gameObject()); }, false},
        {"removes its host component", [](Host* h, RoutineHandle&) { GameObject::DestroyImmediate(h); },
         false},
    };
    for (const Case& c : cases) {
        Host* target = Make("Target")->AddComponent<Host>();
        // After the cases that destroy the host, target dangles, so only this reference may be
        // asked whether it still exists.
        Ref<Host> alive(target);
        // The -1 tells a condition that never reached its stop apart from one that reached it and
        // saw 0 frames freed.
        int freed = 0, freedDuringCondition = -1, after = 0;
        RoutineHandle self;
        bool go = false;
        // The handle is passed by reference because it is assigned only after StartCoroutine
        // returns. The condition reads it once go is set, and by then it refers to this routine.
        self = target->StartCoroutine([](Host* h, const Case& k, RoutineHandle& me, bool& trigger,
                                         int& freedCount, int& freedInside, int& resumed) -> Routine {
            FrameGuard guard{&freedCount};
            co_await WaitUntil([&] {
                // The first Step polls the condition while this still returns false, so the stop
                // happens in a later, ordinary scheduler pass and not during the start.
                if (!trigger) return false;
                k.end(h, me);
                freedInside = freedCount;  // reads the frame's captures after the stop
                return true;
            });
            ++resumed;
        }(target, c, self, go, freed, freedDuringCondition, after));
        Step();
        go = true;
        Step();
        EXPECT_EQ(freedDuringCondition, 0) << c.name << ": the frame stays while the condition runs";
        EXPECT_EQ(freed, 1) << c.name << ": and is freed right after";
        EXPECT_EQ(after, 0) << c.name << ": the routine does not go on";
        EXPECT_FALSE(self.running()) << c.name;
        EXPECT_EQ(bool(alive), c.hostSurvives) << c.name;
        EXPECT_EQ(world().routines().count(), 0u) << c.name;
        if (alive) GameObject::DestroyImmediate(&alive->gameObject());
    }
}

TEST_F(RoutineTest, AnErrorAnywhereInANestedRoutineEndsTheWholeRoutineAndIsLoggedOnce) {
    struct Case {
        const char* name;
        int depth;                // 0: the routine itself throws; 1: its child; 2: its grandchild
        bool afterAFrame;         // throws once resumed by the scheduler, not while starting
        bool inCondition;         // a wait condition throws instead of the body
        bool stopsFirst = false;  // the thrower stops its own routine just before
    };
    const std::vector<Case> cases = {
        {"the routine itself, at once", 0, false, false},
        {"the routine itself, later", 0, true, false},
        {"a child, at once", 1, false, false},
        {"a child, later", 1, true, false},
        {"a grandchild, later", 2, true, false},
        {"a child's wait condition", 1, true, true},
        {"a child that stopped its routine", 1, true, false, true},
    };
    for (const Case& c : cases) {
        // Clears the previous case's messages, so the count of exactly one error below belongs to
        // this case alone.
        log_.Clear();
        int freed = 0, carriedOn = 0;
        struct Level {
            // Calls itself to build the chain: levels above k.depth await the next one and the
            // level at k.depth throws. At depth 2, three frames exist, each with a guard, so freed
            // has to reach 3.
            static Routine Run(Host* h, const Case& k, int depth, int& freedCount, int& carried) {
                FrameGuard guard{&freedCount};
                if (depth < k.depth) {
                    co_await Run(h, k, depth + 1, freedCount, carried);
                    ++carried;  // a parent must not go on as if its child had succeeded
                    co_await NextFrame{};
                    ++carried;
                    co_return;
                }
                if (k.afterAFrame) co_await NextFrame{};
                if (k.inCondition) {
                    // The return type is spelled out because a body that only throws would be
                    // deduced as void, which cannot serve as a condition.
                    co_await WaitUntil([]() -> bool { throw std::runtime_error("the condition broke"); });
                }
                if (k.stopsFirst) h->StopAllCoroutines();
                throw std::runtime_error("the body broke");
            }
        };
        // In the "at once" cases the throw happens inside this call. It must end up in the log and
        // not reach the caller, and the returned handle must not be running.
        RoutineHandle h = host->StartCoroutine(Level::Run(host, c, 0, freed, carriedOn));
        Step(3);
        EXPECT_FALSE(h.running()) << c.name;
        EXPECT_EQ(carriedOn, 0) << c.name;
        EXPECT_EQ(freed, c.depth + 1) << c.name << ": every frame is freed";
        EXPECT_EQ(log_.Count(LogLevel::Error), 1) << c.name;
        EXPECT_TRUE(log_.Contains("\"Host\"", LogLevel::Error)) << c.name;
        EXPECT_TRUE(log_.Contains(c.inCondition ? "the condition broke" : "the body broke", LogLevel::Error))
            << c.name;
    }
}

TEST_F(RoutineTest, ANestedRoutineDiesWithItsStoppedParent) {
    struct Case {
        const char* name;
        bool stopBeforeAwaiting;  // the parent is stopped in the step that goes on to await the child
    };
    for (const Case& c :
         {Case{"stopped just before awaiting it", true}, Case{"stopped while it waits", false}}) {
        auto argument = std::make_shared<int>(1);
        int freed = 0, childRan = 0;
        // The unnamed first parameter is there only to hold a share of the pointer in the child's
        // frame, so use_count reveals whether that frame was freed even if its body never ran.
        auto child = [](std::shared_ptr<int> /*held*/, int& freedCount, int& ran) -> Routine {
            FrameGuard guard{&freedCount};
            ++ran;
            for (;;) co_await NextFrame{};
        };
        RoutineHandle h =
            host->StartCoroutine([](Host* me, bool early, std::shared_ptr<int> p, int& freedCount, int& ran,
                                    decltype(child) make) -> Routine {
                FrameGuard guard{&freedCount};
                // Puts the early stop into a step resumed by the scheduler, not into
                // StartCoroutine itself.
                co_await NextFrame{};
                if (early) me->StopAllCoroutines();
                // Calling make creates the child's frame and moves the pointer into it, but does
                // not run its body. When the parent was stopped a line earlier, the child has no
                // guard yet, so freed is 1 and childRan 0, and only use_count shows that its frame
                // went too.
                co_await make(std::move(p), freedCount, ran);
            }(host, c.stopBeforeAwaiting, argument, freed, childRan, child));
        Step(2);
        if (!c.stopBeforeAwaiting) {
            EXPECT_EQ(childRan, 1) << c.name;
            // The handle names the parent only; the waiting child has to be freed with it, which
            // makes freed 2.
            host->StopCoroutine(h);
        }
        EXPECT_EQ(childRan, c.stopBeforeAwaiting ? 0 : 1) << c.name;
        EXPECT_EQ(freed, c.stopBeforeAwaiting ? 1 : 2) << c.name << ": the parent and any child that ran";
        EXPECT_EQ(argument.use_count(), 1) << c.name << ": the child's frame and arguments are freed";
        EXPECT_EQ(world().routines().count(), 0u) << c.name;
    }
}

TEST_F(RoutineTest, StoppingAHostsRoutinesLeavesOtherHostsAlone) {
    int ticks[3] = {0, 0, 0};
    // Waits before counting, so starting adds nothing and ticks equal the number of resumes.
    auto count = [](int& n) -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++n;
        }
    };
    std::vector<Host*> hosts = {host, Make("B")->AddComponent<Host>(), Make("C")->AddComponent<Host>()};
    // Starting in rounds interleaves the hosts (0, 1, 2, 0, 1, 2), so no host's routines were
    // started back to back when one host is stopped.
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 3; ++i) hosts[i]->StartCoroutine(count(ticks[i]));
    Step();
    hosts[1]->StopAllCoroutines();
    hosts[2]->gameObject().SetActive(false);
    Step();
    // Two routines per host give 2 ticks each after the first step; only host 0 still has its pair
    // in the second, reaching 4.
    EXPECT_EQ(ticks[0], 4);
    EXPECT_EQ(ticks[1], 2);
    EXPECT_EQ(ticks[2], 2);
    // A host whose routines were dropped starts new ones as before; a new host in a freed one's place too.
    hosts[1]->StartCoroutine(count(ticks[1]));
    GameObject::DestroyImmediate(&hosts[2]->gameObject());
    Host* replacement = Make("D")->AddComponent<Host>();
    replacement->StartCoroutine(count(ticks[2]));
    Step();
    host->StopAllCoroutines();
    Step();
    EXPECT_EQ(ticks[1], 4);
    EXPECT_EQ(ticks[2], 4);
    // What remains is the single routine restarted on hosts[1] and the one on the replacement.
    // Each ran in the last two steps, taking its counter from 2 to 4, the second of them after
    // host's own routines were stopped.
    EXPECT_EQ(world().routines().count(), 2u);
}

}  // namespace
}  // namespace platform
