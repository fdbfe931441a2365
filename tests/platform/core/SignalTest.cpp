/*
 * Checks the order in which a Signal calls its listeners and what happens when the list, the
 * signal or a listener's owner changes in the middle of a call. The plain tests write a tag per
 * call into a local vector and compare the whole vector, so order, skips and repeats show at once.
 * The fixture tests at the end tie listeners to components of a live world and destroy those
 * components from inside a running Invoke.
 */
#include "platform/core/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/WorldFixture.h"

namespace platform {
namespace {

TEST(SignalTest, CallsListenersInOrderAndRemovesById) {
    Signal<int, const std::string&> s;
    std::vector<std::string> calls;
    auto a = s.AddListener([&](int v, const std::string& t) { calls.push_back("a" + std::to_string(v) + t); });
    auto b = s.AddListener([&](int v, const std::string& t) { calls.push_back("b" + std::to_string(v) + t); });
    EXPECT_NE(a, b);
    EXPECT_EQ(s.listenerCount(), 2u);
    s.Invoke(1, "x");
    EXPECT_TRUE(s.RemoveListener(a));
    EXPECT_FALSE(s.RemoveListener(a)) << "already removed";
    // Id 0 is what AddListener returns for an empty function, so removing it must match no
    // listener.
    EXPECT_FALSE(s.RemoveListener(0));
    s.Invoke(2, "y");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x", "b2y"}));

    s.RemoveAllListeners();
    s.Invoke(3, "z");
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(s.AddListener(nullptr), 0u) << "an empty function is not a listener";
    EXPECT_TRUE(s.empty());
}

// A removal counts at once, also for the rest of the running Invoke; an addition waits for the next.
TEST(SignalTest, RemovalDuringInvokeCountsAtOnceAdditionWaits) {
    Signal<> s;
    std::vector<std::string> calls;
    // Declared before the first listener, which captures it by reference, and filled in once the
    // second listener exists.
    Signal<>::ListenerId second = 0;
    s.AddListener([&] {
        calls.push_back("first");
        s.RemoveListener(second);
        s.AddListener([&] { calls.push_back("added"); });
    });
    second = s.AddListener([&] { calls.push_back("second"); });
    s.AddListener([&] { calls.push_back("third"); });

    s.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}))
        << "the removed one is skipped, the rest run";
    calls.clear();
    s.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "added"}));
    calls.clear();
    // Every call of "first" adds one more "added" that waits a round: none runs in the first
    // Invoke, one in the second, two in the third. From the second call on, the removal of the
    // stale id changes nothing.
    s.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "added", "added"}));
}

TEST(SignalTest, ListenerMayRemoveAllOrInvokeAgainOrDestroyTheSignal) {
    Signal<int> s;
    std::vector<int> calls;
    s.AddListener([&](int v) {
        calls.push_back(v);
        if (v != 0) return;
        // With v = 1 the first listener records 1 and returns, which ends the recursion, and the
        // second records 11. The list is then emptied, so the outer call never reaches the second
        // listener and no 10 appears.
        s.Invoke(1);  // nested: sees the list as it stands now
        s.RemoveAllListeners();
    });
    s.AddListener([&](int v) { calls.push_back(10 + v); });
    s.Invoke(0);
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 11})) << "the outer call skips what was removed meanwhile";
    EXPECT_TRUE(s.empty());

    auto owned = std::make_unique<Signal<>>();
    int after = 0;
    // The signal dies while its own Invoke is on the stack, so Invoke may not read the signal's
    // members after a listener returns. Unlike RemoveAllListeners, destruction does not cancel the
    // rest of the running call.
    owned->AddListener([&] { owned.reset(); });
    owned->AddListener([&] { ++after; });
    owned->Invoke();
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(after, 1) << "the listeners of the running call still run";
}

TEST(SignalTest, IdsStayUniqueAfterRemovalAndMove) {
    Signal<> s;
    auto a = s.AddListener([] {});
    s.RemoveListener(a);
    auto b = s.AddListener([] {});
    EXPECT_NE(a, b);
    // The listeners move along with their ids: b was issued by s and must still remove its
    // listener through the new object.
    Signal<> moved = std::move(s);
    EXPECT_EQ(moved.listenerCount(), 1u);
    EXPECT_TRUE(moved.RemoveListener(b));
}

using Calls = std::vector<std::string>;

/// Listens while enabled; calls back on itself, so a call after it is freed reads freed memory.
struct Listening : Component {
    enum class Leaves { RemovesItselfOnDisable, OwnedAndNeverRemoves };
    Signal<>* signal;
    Calls* calls;
    Leaves leaves;
    Signal<>::ListenerId id = 0;
    Listening(Signal<>* s, Calls* c, Leaves l) : signal(s), calls(c), leaves(l) {}
    void OnEnable() override {
        auto note = [this] { calls->push_back(gameObject().name()); };
        // Passing *this names the component as the listener's owner, which lets the signal skip
        // the listener once that component is dead. OnDisable leaves such a listener registered.
        id = leaves == Leaves::OwnedAndNeverRemoves ? signal->AddListener(*this, note)
                                                    : signal->AddListener(note);
    }
    void OnDisable() override {
        if (leaves == Leaves::RemovesItselfOnDisable) signal->RemoveListener(id);
    }
};

class SignalOwnerTest : public testing::WorldFixture {
protected:
    Signal<> signal;  // outlives the world and its listeners
    Calls calls;
};

TEST_F(SignalOwnerTest, ListenerWhoseOwnerDiesDuringInvokeIsSkipped) {
    enum class Kill { Object, ComponentOnly };
    for (auto leaves : {Listening::Leaves::RemovesItselfOnDisable, Listening::Leaves::OwnedAndNeverRemoves})
        for (Kill kill : {Kill::Object, Kill::ComponentOnly}) {
            SCOPED_TRACE(::testing::Message() << "leaves " << int(leaves) << ", kill " << int(kill));
            // Drops the last round's lambdas, which hold references to that round's victim and
            // kill, both out of scope by now.
            signal.RemoveAllListeners();
            calls.clear();
            Ref<Listening> victim;
            signal.AddListener([&] {
                calls.push_back("A");
                // The Ref tests false once its component is destroyed, so the second Invoke kills
                // nothing.
                if (!victim) return;
                if (kill == Kill::Object)
                    GameObject::DestroyImmediate(&victim->gameObject());
                else
                    GameObject::DestroyImmediate(victim.get());
            });
            // Enabling the component registers B here, between A and C, so A runs first and B is
            // destroyed just before its turn.
            victim = Make("B")->AddComponent<Listening>(&signal, &calls, leaves);
            signal.AddListener([&] { calls.push_back("C"); });

            signal.Invoke();
            EXPECT_EQ(calls, (Calls{"A", "C"})) << "B died before its turn; the rest run in order";
            // In the OwnedAndNeverRemoves rounds nobody removed B by id, yet a listener with a
            // dead owner no longer counts.
            EXPECT_EQ(signal.listenerCount(), 2u);
            calls.clear();
            signal.Invoke();
            EXPECT_EQ(calls, (Calls{"A", "C"}));
        }
}

}  // namespace
}  // namespace platform
