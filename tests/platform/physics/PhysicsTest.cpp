/*
 * Tests raycasts, the world shape of box colliders, layer masks and trigger notices on small
 * scenes with positions worked out by hand. The raycast tests ask the physics system directly,
 * while the trigger tests move boxes, run fixed steps and read what the recorders wrote. Those
 * notices collect in one global list, which is emptied on each read, so an expectation covers just
 * what happened since the previous one. Order matters in that list: it shows who was told first
 * and what happened inside a handler.
 */
#include "platform/ExpectVec.h"
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/WorldFixture.h"

namespace platform {
namespace {

using testing::ExpectNear;

using testing::WorldFixture;

// Builds boxes in the fixture's world and turns a raycast into a name, so that expectations read
// as plain text.
class PhysicsTest : public WorldFixture {
protected:
    BoxCollider* Box(const std::string& name, Vec3 center, Vec3 size = Vec3::one(), int layer = 0,
                     bool trigger = false, Transform* parent = nullptr) {
        GameObject* o = Make(name, parent);
        o->setLayer(layer);
        // This is a world position, set after the parent is attached, so `center` does not depend
        // on where the parent stands.
        o->transform().setPosition(center);
        auto* box = o->AddComponent<BoxCollider>();
        box->setSize(size);
        box->setIsTrigger(trigger);
        return box;
    }
    std::string HitName(const Ray& ray, float maxDistance, int mask, float* distance = nullptr) {
        RaycastHit hit;
        // A miss leaves `distance` as it was, so callers compare it only when a hit was expected.
        if (!world().system<Physics>().RaycastNearest(ray, maxDistance, mask, hit)) return "none";
        if (distance) *distance = hit.distance;
        return hit.collider->gameObject().name();
    }
};

TEST_F(PhysicsTest, RaycastAnswersTheNearestBoxTheMaskAllows) {
    const int kMasked = 8, kTriggers = 9;
    // Registered far to near, so the answer cannot come from list order.
    Box("Behind", {0, 0, 5.3f});
    Box("Near", {0, 0, 5});
    Box("Masked", {0, 0, 3}, Vec3::one(), kMasked);
    Box("Trigger", {0, 0, 2}, {0.5f, 0.5f, 0.5f}, kTriggers, true);
    Box("Ignored", {0, 0, 1}, Vec3::one(), LayerMask::kIgnoreRaycastLayer);
    // Stands three to the side, so its x range of 2.5 to 3.5 never meets the ray at x = 0.
    Box("Aside", {3, 0, 0.2f});
    const Ray ray({0, 0, -1}, Vec3::forward());
    // Except turns the listed bits into all the others, which leaves the two solid boxes Near and
    // Behind in play.
    const int solidsOnly = LayerMask::Except(LayerMask::Bit(kMasked) | LayerMask::Bit(kTriggers) |
                                             LayerMask::Bit(LayerMask::kIgnoreRaycastLayer));
    struct Case {
        const char* name;
        int mask;
        float maxDistance;
        std::string expected;
        // Measured from the origin at z = -1 to the front face: Near is 5 - 0.5 + 1 = 5.5 and
        // Behind 5.8, while the half-sized Trigger is 2 - 0.25 + 1 = 2.75.
        float distance;
    } cases[] = {
        {"everything", LayerMask::kEverything, Physics::kInfinity, "Ignored", 1.5f},
        {"default layers skip Ignore Raycast; triggers are hit", LayerMask::kDefaultRaycastLayers, Physics::kInfinity,
         "Trigger", 2.75f},
        {"all but the trigger's layer", LayerMask::Except(LayerMask::Bit(kTriggers) | LayerMask::Bit(2)),
         Physics::kInfinity, "Masked", 3.5f},
        {"overlapping pair: the nearer face wins", solidsOnly, Physics::kInfinity, "Near", 5.5f},
        {"just within reach", solidsOnly, 5.51f, "Near", 5.5f},
        {"just short", solidsOnly, 5.49f, "none", 0},
        {"an empty layer", LayerMask::Bit(3), Physics::kInfinity, "none", 0},
        {"nothing", LayerMask::kNothing, Physics::kInfinity, "none", 0},
    };
    for (const Case& c : cases) {
        float distance = 0;
        EXPECT_EQ(HitName(ray, c.maxDistance, c.mask, &distance), c.expected) << c.name;
        if (c.expected != "none") {
            EXPECT_NEAR(distance, c.distance, 1e-4f) << c.name;
        }
    }
    // Neither looking away from the boxes nor passing at y = 2, above their tops at 0.5, may hit
    // anything.
    EXPECT_EQ(HitName(Ray({0, 0, -1}, Vec3::back()), Physics::kInfinity, LayerMask::kEverything), "none");
    EXPECT_EQ(HitName(Ray({0, 2, -1}, Vec3::forward()), Physics::kInfinity, LayerMask::kEverything), "none");

    // The static form asks the current world, with unlimited length and the default layers.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Trigger");
    // The trigger's front face lies at 2 - 0.25 = 1.75, and its normal points back against the
    // ray.
    ExpectNear(hit.point, {0, 0, 1.75f});
    ExpectNear(hit.normal, Vec3::back());
    ASSERT_TRUE(Physics::Raycast(ray, 100, solidsOnly, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
}

TEST_F(PhysicsTest, RaycastFollowsTheTransformedBox) {
    // A 2 × 1 × 2 box, centred 0.5 up in its own space, scaled and turned 45° under a moved parent.
    GameObject* parent = Make("Parent");
    // The parent's scale of 2 doubles the box's size and its centre offset: the box is 2 × 1 × 2
    // in the world, with its centre at y = 1.
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setLocalScale({2, 2, 2});
    BoxCollider* box = Box("Turned", {10, 0, 0}, {1, 0.5f, 1}, 0, false, &parent->transform());
    box->setCenter({0, 0.5f, 0});
    box->transform().setLocalEulerAngles({0, 45, 0});

    Bounds b = box->bounds();
    ExpectNear(b.center, {10, 1, 0});
    // A square with half side 1, turned by 45°, reaches √2 along X and Z. The height is untouched
    // by a turn about Y.
    ExpectNear(b.extents, {std::sqrt(2.0f), 0.5f, std::sqrt(2.0f)});

    RaycastHit hit;
    Physics& physics = world().system<Physics>();
    ASSERT_TRUE(physics.RaycastNearest(Ray({10.5f, 5, 0.5f}, Vec3::down()), 100, LayerMask::kEverything, hit));
    // The top lies at 1 + 0.5 = 1.5. The offset of 0.5 in X and Z is inside the diamond, since 0.5
    // + 0.5 is less than √2.
    ExpectNear(hit.point, {10.5f, 1.5f, 0.5f});
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    ExpectNear(hit.normal, Vec3::up());
    // Inside the world bounds but outside the turned box: the corner of the bounds is empty.
    EXPECT_FALSE(physics.RaycastNearest(Ray({11.3f, 5, 1.3f}, Vec3::down()), 100, LayerMask::kEverything, hit));
    // From the side, the slanted face: the diamond's tip along -X lies at √2 from the centre.
    ASSERT_TRUE(physics.RaycastNearest(Ray({0, 1, 0}, Vec3::right()), 100, LayerMask::kEverything, hit));
    EXPECT_NEAR(hit.distance, 10 - std::sqrt(2.0f), 1e-4f);

    // A ray starting inside a box passes out of it to the next.
    Box("Beyond", {10, 1, 5});
    ASSERT_TRUE(physics.RaycastNearest(Ray({10, 1, 0}, Vec3::forward()), 100, LayerMask::kEverything, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Beyond");

    // Disabled colliders and inactive objects take no part until they are back.
    Ray down({10, 5, 0}, Vec3::down());
    // The ray goes down at z = 0 and Beyond starts at z = 4.5, so a miss here can only mean that
    // the turned box was left out.
    box->SetEnabled(false);
    EXPECT_FALSE(physics.RaycastNearest(down, 100, LayerMask::kEverything, hit));
    box->SetEnabled(true);
    // Here the parent is switched off and not the box itself, so the collider must also follow the
    // state of the objects above it.
    parent->SetActive(false);
    EXPECT_FALSE(physics.RaycastNearest(down, 100, LayerMask::kEverything, hit));
    parent->SetActive(true);
    EXPECT_TRUE(physics.RaycastNearest(down, 100, LayerMask::kEverything, hit));
}

TEST_F(PhysicsTest, WorldBoxMatchesTheTransformChain) {
    // Uneven scales and turns on every level: the collider's own world map must agree with the
    // transform's, point for point.
    GameObject* a = Make("A");
    a->transform().SetPositionAndRotation({3, -1, 2}, Quat::Euler(10, 70, -20));
    a->transform().setLocalScale({1.5f, 0.5f, 2});
    GameObject* b = Make("B", &a->transform());
    b->transform().setLocalPosition({1, 2, -0.5f});
    b->transform().setLocalEulerAngles({-35, 15, 80});
    // The negative Z scale mirrors the box, which reverses the sense of cross products taken
    // further down.
    b->transform().setLocalScale({0.7f, 1.2f, -1});
    BoxCollider* box = Box("C", {}, {2, 1, 3}, 0, false, &b->transform());
    // Replaces the world position that Box has just set, so that the collider hangs in the chain
    // by a purely local offset.
    box->transform().setLocalPosition({0.25f, -0.5f, 1});
    box->transform().setLocalEulerAngles({5, 200, 30});
    box->setCenter({0.5f, 0.25f, -1});

    const Transform& t = box->transform();
    Collider::WorldBox w = box->worldBox();
    ExpectNear(w.center, t.TransformPoint({0.5f, 0.25f, -1}));
    // Each axis runs from the centre to a face, so it is half the size carried through the
    // transform: size {2, 1, 3} gives 1, 0.5 and 1.5.
    ExpectNear(w.axes[0], t.TransformVector({1, 0, 0}));
    ExpectNear(w.axes[1], t.TransformVector({0, 0.5f, 0}));
    ExpectNear(w.axes[2], t.TransformVector({0, 0, 1.5f}));
    // Starts as a single point at the centre, which lies within the box already and so cannot
    // widen the result.
    Bounds expected(t.TransformPoint({0.5f, 0.25f, -1}), Vec3::zero());
    // The bits of i choose the corner: 5 has bits 1 and 4 set, so X and Z are added and Y is
    // subtracted, which gives (1.5, -0.25, 0.5).
    for (int i = 0; i < 8; ++i)
        expected.Encapsulate(t.TransformPoint({0.5f + (i & 1 ? 1.0f : -1.0f), 0.25f + (i & 2 ? 0.5f : -0.5f),
                                               -1 + (i & 4 ? 1.5f : -1.5f)}));
    ExpectNear(box->bounds().center, expected.center);
    ExpectNear(box->bounds().extents, expected.extents);

    // A ray aimed at the centre of a face meets it at that point, with the face's outward normal.
    Vec3 face = t.TransformPoint({0.5f, 0.25f, -1 + 1.5f});
    // Uneven scales and turns along the chain can skew the box, so the transformed forward axis
    // need not stand square to the face. The cross product of two directions within the face does.
    Vec3 outward = Vec3::Cross(t.TransformVector(Vec3::right()), t.TransformVector(Vec3::up())).normalized();
    // Mirroring can make the cross product point inward. The side on which the face lies, seen
    // from the centre, settles the sign.
    if (Vec3::Dot(outward, face - w.center) < 0) outward = -outward;
    RaycastHit hit;
    ASSERT_TRUE(box->Raycast(Ray(face + outward * 4, -outward), hit));
    ExpectNear(hit.point, face);
    ExpectNear(hit.normal, outward);
    // The ray starts four units out along a unit normal, so that is also the distance.
    EXPECT_NEAR(hit.distance, 4, 1e-4f);
}

TEST(LayerMaskTest, NamesAndBits) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    LayerMask::SetLayerName(8, "Grid");
    LayerMask::SetLayerName(31, "Top");
    EXPECT_EQ(LayerMask::LayerToName(8), "Grid");
    // Bit 31 is shifted as unsigned, because 1 << 31 does not fit in a signed int. UI is found at
    // layer 5 without being named in this test.
    EXPECT_EQ(LayerMask::GetMask({"Grid", "Top", "UI"}), (1 << 8) | static_cast<int>(1u << 31) | (1 << 5));
    // The capture has to exist before the next call, which logs the warning.
    LogCapture log;
    // An unknown name adds no bit and does not spoil the known ones.
    EXPECT_EQ(LayerMask::GetMask({"Grid", "Missing"}), 1 << 8);
    EXPECT_TRUE(log.Contains("\"Missing\"", LogLevel::Warning));
    // Layers outside 0 to 31 give an empty mask instead of shifting by an invalid count.
    EXPECT_EQ(LayerMask::Bit(32), 0);
    EXPECT_EQ(LayerMask::Bit(-1), 0);
    EXPECT_TRUE(LayerMask::Contains(LayerMask::Except(1 << 4), 3));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::Except(1 << 4), 4));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::kDefaultRaycastLayers, LayerMask::kIgnoreRaycastLayer));
}

// ---- Trigger overlaps ----

std::vector<std::string> g_events;

/// Writes each notice as "receiver:what:other".
class Recorder : public Component {
public:
    // Runs after the notice is written down, so whatever it causes appears later in the list. It
    // may destroy this component, which is why nothing follows the call.
    std::function<void(Collider&)> onEnter;
    void OnTriggerEnter(Collider& other) override {
        g_events.push_back(gameObject().name() + ":enter:" + other.gameObject().name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override {
        g_events.push_back(gameObject().name() + ":exit:" + other.gameObject().name());
    }
    // Marks the moment when the object goes inactive or is destroyed, which lets tests see whether
    // exits come before or after it.
    void OnDisable() override { g_events.push_back(gameObject().name() + ":disabled"); }
};

// Adds recorders to the boxes and steps the world by whole fixed steps, so that one call stands
// for one trigger pass.
class TriggerTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // The list is global and outlives a test, so notices from an earlier test's teardown would
        // otherwise show up in this one.
        g_events.clear();
    }
    BoxCollider* Body(const std::string& name, Vec3 at, bool trigger, Transform* parent = nullptr) {
        BoxCollider* box = Box(name, at, Vec3::one(), 0, trigger, parent);
        box->gameObject().AddComponent<Recorder>();
        return box;
    }
    /// One frame of exactly one fixed step.
    void FixedStep() { Step(1, World::kFixedDeltaTime); }
    std::vector<std::string> Events() {
        auto out = std::move(g_events);
        // A moved-from vector holds nothing one can rely on, so it is cleared explicitly before
        // the next notices arrive.
        g_events.clear();
        return out;
    }
    using V = std::vector<std::string>;
};

TEST_F(TriggerTest, BoxesMovingThroughEachOtherEnterOnceAndExitOnce) {
    BoxCollider* car = Body("Car", {-3, 0, 0}, true);
    Body("Gate", {0, 0, 0}, false);
    Body("Wall", {0, 0, 0.5f}, false);  // solid against solid: never reported
    Transform& t = car->transform();
    // At x = -3 the car is far from both boxes. Gate and Wall do overlap each other, but with no
    // trigger between them nothing is reported.
    FixedStep();
    EXPECT_EQ(Events(), V{});

    t.setPosition({-1.0f, 0, 0});  // faces touching: not yet an overlap
    FixedStep();
    EXPECT_EQ(Events(), V{});
    // The car now reaches x = -0.4, past the gate's side at -0.5. The wall covers z from 0 to 1
    // and is entered as well.
    t.setPosition({-0.9f, 0, 0});
    FixedStep();
    EXPECT_EQ(Events(), (V{"Car:enter:Gate", "Gate:enter:Car", "Car:enter:Wall", "Wall:enter:Car"}));
    // The car spans z from -1.3 to -0.3: still 0.2 deep in the gate, which starts at -0.5, but
    // clear of the wall at 0.
    t.setPosition({0.2f, 0, -0.8f});  // still in the gate, out of the wall
    FixedStep();
    // The second step must add nothing, as an overlap that goes on is not reported again.
    FixedStep();
    EXPECT_EQ(Events(), (V{"Car:exit:Wall", "Wall:exit:Car"}));
    EXPECT_EQ(world().system<Physics>().overlapCount(), 1u);
    t.setPosition({1.0f, 0, -0.8f});
    FixedStep();
    EXPECT_EQ(Events(), (V{"Car:exit:Gate", "Gate:exit:Car"}));
    // Frames without a fixed step see nothing new, even when the boxes meet again.
    t.setPosition({0, 0, -0.8f});
    // Too short for a fixed step. The 0.015 that follows brings the sum to 0.02, and then the step
    // runs and finds the overlap.
    Step(1, 0.005f);
    EXPECT_EQ(Events(), V{});
    Step(1, 0.015f);
    EXPECT_EQ(Events(), (V{"Car:enter:Gate", "Gate:enter:Car"}));
}

TEST_F(TriggerTest, LinesOfCarsAlongEitherAxisMeetOnlyTheirNeighbours) {
    // Car-like triggers a cell wide and 1.04 long, in two lines side by side a cell apart: along a
    // line each car overlaps the next; across the lines the sides only touch. The sweep runs along
    // whichever axis the lines spread over; quarter turns keep the exact test on the bounds.
    struct Case {
        const char* name;
        bool alongZ;
        float yaw;      // of every car, with respect to its line
        // Cars placed end to end overlap by 1.04 less the spacing. Half a contact tolerance of
        // overlap still counts as none, while twice the tolerance counts.
        float spacing;  // along the line
        // Pairs among the twelve cars: five neighbours in each line of six make 10, the facing
        // pairs across the two lines make 6, and both together 16.
        size_t overlaps;
    } cases[] = {
        {"along X", false, 90, 1, 10},
        {"along Z", true, 0, 1, 10},
        {"along X, turned back to front", false, 270, 1, 10},
        {"along Z, a half turn", true, 180, 1, 10},
        {"spaced past their length", false, 90, 1.05f, 0},
        {"within the contact tolerance", true, 0, 1.04f - 0.5f * Physics::kContactTolerance, 0},
        {"just past the tolerance", true, 0, 1.04f - 2 * Physics::kContactTolerance, 10},
        {"turned across the lines: the ends meet across", false, 0, 1.02f, 6},
        // Diamonds reach 0.72 each way: across the lines they always meet, along them at 1.4.
        {"turned 45 degrees, apart along the line", false, 45, 1.45f, 6},
        {"turned 45 degrees, corners in", false, 45, 1.4f, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GameObject*> made;
        for (int line = 0; line < 2; ++line)
            for (int k = 0; k < 6; ++k) {
                const float along = static_cast<float>(k) * c.spacing, across = static_cast<float>(line);
                BoxCollider* car = Box("Car", c.alongZ ? Vec3{across, 0, along} : Vec3{along, 0, across},
                                       {1, 0.6f, 1.04f}, 0, true);
                car->transform().setEulerAngles({0, c.yaw, 0});
                made.push_back(&car->gameObject());
            }
        FixedStep();
        EXPECT_EQ(world().system<Physics>().overlapCount(), c.overlaps);
        // The cars must be gone before the next case, or they would overlap its cars and be
        // counted there.
        for (GameObject* o : made) GameObject::DestroyImmediate(o);
        g_events.clear();
    }
}

TEST_F(TriggerTest, TurnedBoxesOverlapOnlyWhereTheyReallyMeet) {
    BoxCollider* car = Body("Car", {0, 0, 0}, true);
    car->transform().setEulerAngles({0, 45, 0});
    // The gate's nearest corner is at (0.4, 0.4). The diamond ends where x + z = 0.707, short of
    // the corner's 0.8, yet its bounds reach 0.707 on each axis.
    Body("Gate", {0.9f, 0, 0.9f}, false);  // inside the car's bounds, clear of its diamond
    FixedStep();
    EXPECT_EQ(Events(), V{});
    // Turned square, the car reaches 0.5 in X and Z, past the corner at 0.4, so the same positions
    // now overlap.
    car->transform().setEulerAngles({0, 0, 0});
    FixedStep();
    EXPECT_EQ(Events(), (V{"Car:enter:Gate", "Gate:enter:Car"}));
}

// One way for a gate to leave an overlap, with what is expected to follow from it.
struct LeaveCase {
    const char* name;
    std::function<void(BoxCollider& gate)> leave;
    bool gateHearsExit;  // the gate itself stays active
    bool afterFrame;     // takes effect at the end of the frame
};

// Keeps the trigger fixture and adds the case as a parameter, so each way of leaving runs in a
// fresh world.
class TriggerLeaveTest : public TriggerTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(TriggerLeaveTest, TheOtherSideHearsTheExitAtOnce) {
    const LeaveCase& c = GetParam();
    GameObject* holder = Make("Holder");
    Body("Car", {0, 0, 0}, true);
    BoxCollider* gate = Body("Gate", {0.5f, 0, 0}, false, &holder->transform());
    FixedStep();
    ASSERT_EQ(Events(), (V{"Car:enter:Gate", "Gate:enter:Car"}));

    c.leave(*gate);
    // A frame this short ends without a fixed step, so the exit must come from the destruction
    // itself and not from a later trigger pass.
    if (c.afterFrame) Step(1, 0.001f);
    // If only the collider goes, both sides hear the exit. If the gate's object goes, it hears its
    // own disabling first and no exit, and the car is told afterwards.
    V expected = c.gateHearsExit ? V{"Car:exit:Gate", "Gate:exit:Car"} : V{"Gate:disabled", "Car:exit:Gate"};
    EXPECT_EQ(Events(), expected);
    EXPECT_EQ(world().system<Physics>().overlapCount(), 0u);
    FixedStep();
    FixedStep();
    EXPECT_EQ(Events(), V{}) << "no second exit, no enter while away";
}

// The parent cases depend on the Holder that the test puts above the gate. Each name becomes part
// of the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerLeaveTest,
    ::testing::Values(
        LeaveCase{"Deactivate", [](BoxCollider& g) { g.gameObject().SetActive(false); }, false, false},
        LeaveCase{"DeactivateParent", [](BoxCollider& g) { g.transform().parent()->gameObject().SetActive(false); },
                  false, false},
        LeaveCase{"Destroy", [](BoxCollider& g) { GameObject::Destroy(&g.gameObject()); }, false, true},
        LeaveCase{"DestroyImmediate", [](BoxCollider& g) { GameObject::DestroyImmediate(&g.gameObject()); }, false,
                  false},
        LeaveCase{"DestroyParent", [](BoxCollider& g) { GameObject::DestroyImmediate(&g.transform().parent()->gameObject()); },
                  false, false},
        LeaveCase{"DisableCollider", [](BoxCollider& g) { g.SetEnabled(false); }, true, false},
        LeaveCase{"DestroyCollider", [](BoxCollider& g) { GameObject::DestroyImmediate(&g); }, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, ComingBackStartsANewOverlap) {
    Body("Car", {0, 0, 0}, true);
    BoxCollider* gate = Body("Gate", {0.5f, 0, 0}, false);
    FixedStep();
    gate->gameObject().SetActive(false);
    // Throws away the notices of the departure, which are checked elsewhere.
    Events();
    gate->gameObject().SetActive(true);
    // Coming back is not reported by itself; the next fixed step has to find the overlap first.
    EXPECT_EQ(Events(), V{});
    FixedStep();
    EXPECT_EQ(Events(), (V{"Car:enter:Gate", "Gate:enter:Car"}));
}

TEST_F(TriggerTest, AnEnterHandlerThatRemovesTheOtherSide) {
    BoxCollider* car = Body("Car", {0, 0, 0}, true);
    Body("Gate", {0.5f, 0, 0}, false);
    Body("Post", {-0.5f, 0, 0}, false);
    // The car clears the gate as it touches it: the gate never hears the enter, nor an exit.
    car->gameObject().GetComponent<Recorder>()->onEnter = [](Collider& other) {
        if (other.gameObject().name() == "Gate") other.gameObject().SetActive(false);
        // Destroys the object that `other` belongs to, so this must stay the last use of it.
        if (other.gameObject().name() == "Post") GameObject::DestroyImmediate(&other.gameObject());
    };
    FixedStep();
    // Each removal writes its disabling and the car's exit while the enter handler is still
    // running, which is why they stand before the enter for Post. The same pass must then carry on
    // to the next pair.
    EXPECT_EQ(Events(), (V{"Car:enter:Gate", "Gate:disabled", "Car:exit:Gate", "Car:enter:Post", "Post:disabled",
                           "Car:exit:Post"}));
    EXPECT_EQ(world().system<Physics>().overlapCount(), 0u);
}

TEST_F(TriggerTest, AHandlerThatDestroysItsOwnObject) {
    BoxCollider* car = Body("Car", {0, 0, 0}, true);
    Body("Gate", {0.5f, 0, 0}, false);
    car->gameObject().AddComponent<Recorder>();  // a second listener that must not run on a freed object
    GameObject* carObject = &car->gameObject();
    // This destroys the recorder that holds the running function, so it does nothing afterwards.
    // The pointer is captured by value because it is needed before the object goes.
    carObject->GetComponent<Recorder>()->onEnter = [carObject](Collider&) { GameObject::DestroyImmediate(carObject); };
    FixedStep();
    // Two recorders sit on the car, hence two disablings, but only the first heard the enter. The
    // gate was never told of the overlap, so it gets no exit either.
    EXPECT_EQ(Events(), (V{"Car:enter:Gate", "Car:disabled", "Car:disabled"})) << "the gate never heard the enter";
    EXPECT_EQ(world().system<Physics>().overlapCount(), 0u);
    // Only the gate's collider is left registered.
    EXPECT_EQ(world().system<Physics>().colliders().size(), 1u);
}

}  // namespace
}  // namespace platform
