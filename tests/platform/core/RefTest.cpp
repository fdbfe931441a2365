#include "platform/core/Ref.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include "platform/WorldFixture.h"

namespace platform {
namespace {

// Dead refs all equal each other and null, so a hash of the handle would tell equal keys apart.
static_assert(!std::is_default_constructible_v<std::hash<Ref<GameObject>>>, "refs are not hash keys");

class RefTest : public testing::WorldFixture {};

TEST_F(RefTest, AFreedTargetReadsEmptyEvenWhenItsSlotIsReused) {
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    Ref<GameObject> ra(a), rb(b), again(a);
    EXPECT_EQ(ra, again);
    EXPECT_FALSE(ra == rb);

    GameObject::DestroyImmediate(a);
    GameObject::DestroyImmediate(b);
    GameObject* c = Make("C");  // takes a freed slot
    EXPECT_FALSE(ra);
    EXPECT_EQ(ra.get(), nullptr) << "not the newcomer in its old slot";
    EXPECT_EQ(rb.get(), nullptr);
    EXPECT_EQ(ra, rb) << "dead refs are alike";
    EXPECT_EQ(ra, nullptr);
    EXPECT_EQ(Ref<GameObject>(c).get(), c);
}

}  // namespace
}  // namespace platform
