/*
 * Checks that ToVec turns the values 0 to 3 into one-cell steps up, down, left and right, while 4
 * and -1 give no step.
 */
#include "_Game/Scripts/MoveDirection.h"

#include <gtest/gtest.h>

namespace Game::Scripts {
namespace {

TEST(MoveDirection, StepsOfEachDirectionAndOfAnUnknownValue) {
    struct Case {
        int32_t value;
        platform::Int2 step;
    };
    const Case cases[] = {{0, {0, 1}}, {1, {0, -1}}, {2, {-1, 0}}, {3, {1, 0}}, {4, {0, 0}}, {-1, {0, 0}}};
    for (const auto& c : cases)
        EXPECT_EQ(ToVec(static_cast<MoveDirection>(c.value)), c.step) << "value " << c.value;
}

}  // namespace
}  // namespace Game::Scripts
