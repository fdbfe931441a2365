#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/WorldFixture.h"

namespace platform {
namespace {

struct Host : Component {};

class RoutineTest : public testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        host = Make("Host")->AddComponent<Host>();
    }
    Host* host = nullptr;
    std::vector<std::string> journal;
    int64_t Frame() { return world().frameCount(); }
};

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
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "end", "begin", "end"}));
}

TEST_F(RoutineTest, EveryWaitKindResumesWhenItShould) {
    struct Case {
        const char* name;
        std::function<Routine(int64_t&)> make;
        int64_t expectedFrame;  // frame in which it resumes; started outside a frame at frame 0
    };
    bool flag = false;
    std::vector<Case> cases = {
        {"next frame", [](int64_t& at) -> Routine { co_await NextFrame{}; at = World::Get().frameCount(); }, 1},
        {"end of frame", [](int64_t& at) -> Routine { co_await WaitForEndOfFrame{}; at = World::Get().frameCount(); }, 1},
        {"game seconds", [](int64_t& at) -> Routine { co_await WaitForSeconds(0.1f); at = World::Get().frameCount(); }, 6},
        {"real seconds", [](int64_t& at) -> Routine { co_await WaitForSecondsRealtime(0.1f); at = World::Get().frameCount(); }, 6},
        {"until", [&flag](int64_t& at) -> Routine { co_await WaitUntil([&] { return flag; }); at = World::Get().frameCount(); }, 4},
        {"nested routine", [](int64_t& at) -> Routine {
             co_await [](int n) -> Routine { for (int i = 0; i < n; ++i) co_await NextFrame{}; }(2);
             at = World::Get().frameCount();
         }, 2},
    };
    std::vector<int64_t> resumed(cases.size(), -1);
    for (size_t i = 0; i < cases.size(); ++i) host->StartCoroutine(cases[i].make(resumed[i]));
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
    Step(60);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);
    EXPECT_DOUBLE_EQ(world().gameTime(), 0.0);
    EXPECT_NEAR(world().realTime(), 1.0, 1e-6);
    world().setTimeScale(1);
    Step(30);
    EXPECT_TRUE(game);
}

TEST_F(RoutineTest, GameClockDeltaIsCappedButRealClockIsNot) {
    Step(1, 5.0f);
    EXPECT_FLOAT_EQ(world().deltaTime(), World::kMaxGameDelta);
    EXPECT_FLOAT_EQ(world().unscaledDeltaTime(), 5.0f);
}

TEST_F(RoutineTest, AReusedWaitWaitsItsFullLengthEachTime) {
    std::vector<int64_t> frames;
    host->StartCoroutine([](std::vector<int64_t>& out) -> Routine {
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
    Step(2);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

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
        StartsOnTheWayOut guard{o, n};
        for (;;) co_await NextFrame{};
    }(other, &started));
    // Fill the scheduler so the routine started while stopping has to grow its storage.
    for (int i = 0; i < 7; ++i) host->StartCoroutine([]() -> Routine { for (;;) co_await NextFrame{}; }());
    host->StopAllCoroutines();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(world().routines().count(), 1u);
    Step();
}

}  // namespace
}  // namespace platform
