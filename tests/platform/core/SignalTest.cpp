#include "platform/core/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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
    EXPECT_FALSE(s.RemoveListener(0));
    s.Invoke(2, "y");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x", "b2y"}));

    s.RemoveAllListeners();
    s.Invoke(3, "z");
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(s.AddListener(nullptr), 0u) << "an empty function is not a listener";
    EXPECT_TRUE(s.empty());
}

TEST(SignalTest, ChangesMadeDuringInvokeTakeEffectFromTheNextInvoke) {
    Signal<> s;
    std::vector<std::string> calls;
    Signal<>::ListenerId second = 0;
    s.AddListener([&] {
        calls.push_back("first");
        s.RemoveListener(second);
        s.AddListener([&] { calls.push_back("added"); });
    });
    second = s.AddListener([&] { calls.push_back("second"); });

    s.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"})) << "removal waits, addition waits";
    calls.clear();
    s.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
    calls.clear();
    s.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added", "added"}));
}

TEST(SignalTest, ListenerMayRemoveAllOrInvokeAgainOrDestroyTheSignal) {
    Signal<int> s;
    std::vector<int> calls;
    s.AddListener([&](int v) {
        calls.push_back(v);
        if (v == 0) s.Invoke(1);  // nested: sees the list as it stands now
        s.RemoveAllListeners();
    });
    s.AddListener([&](int v) { calls.push_back(10 + v); });
    s.Invoke(0);
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 11, 10}));
    EXPECT_TRUE(s.empty());

    auto owned = std::make_unique<Signal<>>();
    int after = 0;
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
    Signal<> moved = std::move(s);
    EXPECT_EQ(moved.listenerCount(), 1u);
    EXPECT_TRUE(moved.RemoveListener(b));
}

}  // namespace
}  // namespace platform
