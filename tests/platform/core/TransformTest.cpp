/*
 * Checks the transform hierarchy and the object pool built on top of it. The transform tests set
 * poses by hand and compare world and local values through rotated, scaled and inactive parents.
 * The pool tests spawn copies of a Prefab, whose recipe sets up the root object, then despawn,
 * spoil or destroy them and spawn again. What they look at is which object comes back, in what
 * pose, and how many copies the pool still stores.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/ExpectVec.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Prefab.h"
#include "platform/WorldFixture.h"

namespace platform {
namespace {

using testing::ExpectNear;

class TransformTest : public testing::WorldFixture {};

TEST_F(TransformTest, WorldValuesComposeThroughParents) {
    Transform& p = Make("P")->transform();
    p.setPosition({10, 0, 0});
    // A yaw of 90 degrees turns local +z into world +x. The child at local z = 1 is scaled by 2
    // and then turned, so it lands at x = 10 + 2 = 12.
    p.setRotation(Quat::Euler(0, 90, 0));
    p.setLocalScale({2, 2, 2});
    Transform& c = Make("C", &p)->transform();
    c.setLocalPosition({0, 0, 1});
    ExpectNear(c.position(), {12, 0, 0});
    ExpectNear(c.forward(), Vec3::right());
    ExpectNear(c.lossyScale(), {2, 2, 2});
    ExpectNear(p.InverseTransformPoint(c.position()), {0, 0, 1});
    ExpectNear(p.TransformPoint({0, 0, 1}), {12, 0, 0});
    ExpectNear(c.InverseTransformDirection(Vec3::right()), Vec3::forward());

    c.setPosition({10, 4, 0});
    // The world offset from the parent is (0, 4, 0). The yaw leaves y alone and the scale of 2
    // halves it, which gives a local y of 2.
    ExpectNear(c.localPosition(), {0, 2, 0});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseUnlessAsked) {
    Transform& p = Make("P")->transform();
    p.setPosition({5, 0, 5});
    p.setRotation(Quat::Euler(0, 180, 0));
    Transform& a = Make("A")->transform();
    a.setPosition({1, 2, 3});
    a.SetParent(&p);
    ExpectNear(a.position(), {1, 2, 3});
    EXPECT_EQ(p.childCount(), 1);
    EXPECT_EQ(a.parent(), &p);

    Transform& b = Make("B")->transform();
    b.setLocalPosition({1, 0, 0});
    // With false the local pose is kept and the world pose changes: the half turn makes (1, 0, 0)
    // into (-1, 0, 0), so b ends at x = 5 - 1 = 4.
    b.SetParent(&p, false);
    ExpectNear(b.localPosition(), {1, 0, 0});
    ExpectNear(b.position(), {4, 0, 5});

    a.SetParent(nullptr);
    ExpectNear(a.position(), {1, 2, 3});
    EXPECT_TRUE(a.isRoot());

    p.SetParent(&b);  // its own child: refused
    EXPECT_TRUE(p.isRoot());
    EXPECT_TRUE(log_.Contains("descendant", LogLevel::Error));
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    GameObject* hidden = Make("Hidden");
    hidden->SetActive(false);
    GameObject* o = Make("O");
    // O's own active flag is never touched. Only the parent's state hides it, so leaving that
    // parent is enough to bring it back.
    o->transform().SetParent(&hidden->transform());
    EXPECT_FALSE(o->activeInHierarchy());
    o->transform().SetParent(nullptr);
    EXPECT_TRUE(o->activeInHierarchy());
}

TEST_F(TransformTest, LookAtFacesTheTarget) {
    Transform& t = Make("T")->transform();
    t.setPosition({0, 0, 0});
    t.LookAt({0, 0, -5});
    ExpectNear(t.forward(), Vec3::back());
    ExpectNear(t.up(), Vec3::up());
}

// Counts OnEnable calls, which shows whether a pooled object was really switched off and on again.
struct Counter : Component {
    int enables = 0;
    void OnEnable() override { ++enables; }
};

TEST_F(TransformTest, PoolReusesReturnedObjectsWithTheTemplateValues) {
    Prefab icon("Icon", [](GameObject& root) {
        root.AddComponent<Counter>();
        root.transform().setLocalScale({1, 1, 1});
        root.transform().setLocalPosition({0, 1, 0});
    });
    ObjectPool& pool = ObjectPool::Instance();
    Transform& parent = Make("Parent")->transform();
    parent.setPosition({100, 0, 0});

    GameObject* a = pool.Spawn(icon, &parent);
    ASSERT_NE(a, nullptr);
    // The recipe's position is local to the parent: (0, 1, 0) under a parent at x = 100.
    ExpectNear(a->transform().position(), {100, 1, 0});
    a->transform().setLocalScale({0, 0, 0});  // shrunk by an effect
    a->transform().setPosition({-5, -5, -5});
    pool.Despawn(a);
    EXPECT_FALSE(a->activeSelf());
    // Were the object stored twice, two later spawns would hand out the same object to two users.
    pool.Despawn(a);  // returned once only
    EXPECT_EQ(pool.storedCount(icon), 1u);
    EXPECT_TRUE(log_.Contains("already returned", LogLevel::Warning));

    Transform& other = Make("Other")->transform();
    GameObject* b = pool.Spawn(icon, &other);
    EXPECT_EQ(b, a) << "reused";
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(b->transform().parent(), &other);
    ExpectNear(b->transform().localScale(), {1, 1, 1});
    ExpectNear(b->transform().localPosition(), {0, 1, 0});
    // One call came from the first spawn and one from the reuse. The component itself survived its
    // time in the pool, or the count would have started over.
    EXPECT_EQ(b->GetComponent<Counter>()->enables, 2) << "re-spawn runs OnEnable";
    EXPECT_EQ(pool.storedCount(icon), 0u);
    // The only copy is in use and the store is empty, so the pool has to build a new object.
    EXPECT_NE(pool.Spawn(icon, &other), a);
}

TEST_F(TransformTest, PoolSpawnsActiveCopiesOfAnInactiveTemplate) {
    Prefab hidden("Icon", [](GameObject& root) {
        root.AddComponent<Counter>();
        root.SetActive(false);
    });
    GameObject* a = ObjectPool::Instance().Spawn(hidden);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->activeInHierarchy());
    // Activating the copy must run OnEnable once, not once while building and again on spawning.
    EXPECT_EQ(a->GetComponent<Counter>()->enables, 1);
}

TEST_F(TransformTest, PoolSkipsObjectsThatDiedWithTheirScene) {
    Prefab icon("Icon", [](GameObject&) {});
    ObjectPool& pool = ObjectPool::Instance();
    GameObject* a = pool.Spawn(icon);
    pool.Despawn(a);
    // The pool still has an entry for this object when it dies, and Spawn must pass over it. The
    // result is not compared with a, since a new object may be given the same address.
    GameObject::DestroyImmediate(a);
    GameObject* b = pool.Spawn(icon);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->activeInHierarchy());
}

Prefab::Recipe PlacedAt(Vec3 p) {
    // p is captured by value because the recipe runs long after this function has returned.
    return [p](GameObject& root) { root.transform().setLocalPosition(p); };
}

// Templates are told apart by serial, never by where their recipe lives: a template made where a
// freed one was must not get the dead one's stored copies or pose.
TEST_F(TransformTest, PoolKeepsTemplatesApartAlsoWhenOneDies) {
    ObjectPool& pool = ObjectPool::Instance();
    // Held by pointer so that this template can end before the others and before C is made.
    auto a = std::make_unique<Prefab>("A", PlacedAt({1, 0, 0}));
    Prefab b("B", PlacedAt({0, 2, 0}));
    GameObject* fromA = pool.Spawn(*a);
    GameObject* fromB = pool.Spawn(b);
    pool.Despawn(fromA);
    pool.Despawn(fromB);
    EXPECT_EQ(pool.storedCount(*a), 1u);
    EXPECT_EQ(pool.storedCount(b), 1u);
    EXPECT_EQ(pool.Spawn(b), fromB);
    EXPECT_EQ(pool.storedCount(*a), 1u) << "B took its own copy";

    a.reset();
    Prefab c("C", PlacedAt({0, 0, 3}));
    GameObject* fromC = pool.Spawn(c);
    ASSERT_NE(fromC, nullptr);
    EXPECT_NE(fromC, fromA) << "not the dead template's stored copy";
    EXPECT_EQ(fromC->name(), "C");
    // Moved away on purpose: the reused copy must come back at the recipe's (0, 0, 3).
    fromC->transform().setLocalPosition({9, 9, 9});
    pool.Despawn(fromC);
    EXPECT_EQ(pool.Spawn(c), fromC);
    ExpectNear(fromC->transform().localPosition(), {0, 0, 3});
}

TEST_F(TransformTest, PoolForgetsSpawnsThatDied) {
    ObjectPool& pool = ObjectPool::Instance();
    Prefab spark("Spark", PlacedAt({}));
    // These objects are destroyed without a Despawn, so the pool has to notice by itself that they
    // are gone. The bound of 100 leaves it free to clear dead entries in batches.
    for (int i = 0; i < 1000; ++i) GameObject::DestroyImmediate(pool.Spawn(spark));
    EXPECT_LT(pool.trackedCount(), 100u) << "1,000 dead spawns are not all kept";

    GameObject* live = pool.Spawn(spark);
    pool.Despawn(live);
    EXPECT_EQ(pool.storedCount(spark), 1u);
    EXPECT_EQ(pool.Spawn(spark), live) << "the live are still known";
}

}  // namespace
}  // namespace platform
