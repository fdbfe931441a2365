#include <gtest/gtest.h>

#include <vector>

#include "platform/core/ScratchPool.h"

namespace platform {
namespace {

// Hooks run during an activation pass may start another: each pass needs its own list.
TEST(ScratchPoolTest, NestedBorrowsGetListsOfTheirOwnAndReturnedOnesKeepTheirRoom) {
    ScratchPool<int> pool;
    const int* outerData = nullptr;
    {
        auto outer = pool.Borrow();
        outer->assign({1, 2, 3});
        {
            auto inner = pool.Borrow();
            EXPECT_TRUE(inner->empty());
            inner->assign({7, 8, 9, 10});
        }
        EXPECT_EQ(*outer, (std::vector<int>{1, 2, 3}));
        outerData = outer->data();
    }
    auto again = pool.Borrow();
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 3u);
    EXPECT_EQ(again->data(), outerData);  // the one given back last is lent first
}

}  // namespace
}  // namespace platform
