/*
 * Checks how train cars react to contacts with another train's cars, and how an exit gate lights
 * up for a car in front of it. On a contact the car taps the haptics, remembers the other car and
 * plays a bump chosen from the side and both directions; when the contact ends, a head plays
 * Come_Back. The first suite hands contacts to the trigger handlers by hand, while the running
 * tests let physics find them. Taps are read from one shared record, so the set-ups clear it
 * before anything is counted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "_Game/BoardFixture.h"
#include "_Game/LevelFixture.h"
#include "_Game/Scripts/Grid/BigCellExit.h"
#include "_Game/Scripts/TrainAnimBase.h"
#include "_Game/Scripts/TrainBodyAnim.h"
#include "_Game/Scripts/TrainHeadAnim.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quat.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/Haptics.h"

namespace Game::Scripts {
namespace {

using platform::HapticPreset;
using platform::Int2;
using platform::Quat;
using platform::Vec3;

// Gives null for a null car or one without an animation. State and Time01 below use the result
// unchecked, so they need a car that has both an animation and an animator.
TrainAnimBase* Anim(TrainSegment* car) {
    return car ? car->gameObject().GetComponent<TrainAnimBase>() : nullptr;
}
platform::Collider& ColliderOf(TrainSegment* car) {
    return *car->gameObject().GetComponent<platform::BoxCollider>();
}
std::string State(TrainSegment* car) { return Anim(car)->AnimatorBody()->GetCurrentStateInfo(0).name; }
// 0 is the start of the state, and a bump that has run out reads 1.
float Time01(TrainSegment* car) { return Anim(car)->AnimatorBody()->GetCurrentStateInfo(0).normalizedTime; }
// Counts all taps since the record was last cleared, by whichever car.
int Taps() { return static_cast<int>(platform::Haptics::Played().size()); }

// ---- The bump choice, with the contacts handed to the cars' trigger handlers directly. ----

struct Touch {
    // This matters for the choice, because a body car's Direction points out of its back: at
    // offset (0, 0, 1) with yaw 180 a head causes Stabbed_Font, and a body car following it causes
    // Stabbed_Back.
    bool otherHead;  // which car of the other train touches
    Vec3 offset;     // from this car, in world units
    float yaw;       // the other car's facing: 0 is +Z (up the grid), 90 is +X
};
// One row per rule of the choice. A hit from the side gives Stabbed_R or Stabbed_L. A head that
// gets Stabbed_Font also enters its front pose, and a side hit then gives Stabbed_Font_R or
// Stabbed_Font_L, until a Stabbed_Back ends the pose and side hits are plain again.
struct BumpCase {
    const char* name;
    bool head;  // this car is the head of its train (else its first body car)
    float yaw;  // this car's facing
    std::vector<Touch> touches;
    // The state after the last touch; earlier touches just bring the car into the pose it starts
    // from.
    std::string expected;
    bool isFont;  // the head's front pose afterwards
};

class BumpChoiceTest : public testing::LevelFixture, public ::testing::WithParamInterface<BumpCase> {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // The trains stand well apart, so the contacts of a test come from TouchWith alone.
        Build(std::vector<std::string>(9, "#########"),
              {Def({2, 2}, MoveDirection::Up, 2), Def({6, 6}, MoveDirection::Down, 2, ColorType::Red)});
        platform::Haptics::ClearRecord();
    }
    /// Moves the other train's car next to this one and tells this car of the overlap.
    void TouchWith(TrainSegment* self, const Touch& t) {
        // The cast gives both branches one pointer type, as Head and Tail return different ones.
        TrainSegment* other = t.otherHead ? static_cast<TrainSegment*>(train(1).Head()) : train(1).Tail();
        other->transform().SetPositionAndRotation(self->transform().position() + t.offset,
                                                  Quat::Euler(0, t.yaw, 0));
        // No frame is stepped, so physics does not report the overlap by itself. The handler runs
        // on this car only and the other car adds no tap.
        Anim(self)->OnTriggerEnter(ColliderOf(other));
    }
};

TEST_P(BumpChoiceTest, TheSideAndTheDirectionsChooseTheBump) {
    const BumpCase& c = GetParam();
    TrainSegment* self = c.head ? static_cast<TrainSegment*>(train(0).Head()) : train(0).Tail();
    // Offsets and yaws of the touches are in world space, so the side depends on this facing: with
    // yaw 90 the car looks along +X, and an offset of (0, 0, -1) lies on its right.
    self->transform().setRotation(Quat::Euler(0, c.yaw, 0));
    for (const Touch& t : c.touches) TouchWith(self, t);
    EXPECT_EQ(Anim(self)->CurrentAnimKey(), c.expected);
    EXPECT_EQ(State(self), c.expected) << "played on the animator";
    EXPECT_FLOAT_EQ(Time01(self), 0) << "from its start";
    EXPECT_EQ(Taps(), static_cast<int>(c.touches.size())) << "a light tap per contact";
    for (HapticPreset p : platform::Haptics::Played()) EXPECT_EQ(p, HapticPreset::LightImpact);
    // Body cars have no front pose, so isFont is checked for heads only.
    if (auto* head = dynamic_cast<TrainHeadAnim*>(Anim(self))) {
        EXPECT_EQ(head->IsFont(), c.isFont);
    }
}

// A head's Direction is its facing; a body car's points out of its back.
INSTANTIATE_TEST_SUITE_P(
    Cases, BumpChoiceTest,
    ::testing::Values(
        BumpCase{"HeadStruckOnItsRight", true, 0, {{true, {1, 0, 0}, 270}}, "Stabbed_R", false},
        BumpCase{"BodyStruckOnItsLeft", false, 0, {{true, {-1, 0, 0}, 90}}, "Stabbed_L", false},
        BumpCase{"TurnedBodyStruckOnItsRight", false, 90, {{false, {0, 0, -1}, 0}}, "Stabbed_R", false},
        // The body car looks up the grid, so a car above it lies against its Direction.
        BumpCase{"CarAheadOfABodyCar", false, 0, {{true, {0, 0, 1}, 180}}, "Stabbed_Font", false},
        BumpCase{"CarBehindABodyCarComingAtIt", false, 0, {{true, {0, 0, -1}, 0}}, "Stabbed_Font", false},
        BumpCase{"CarBehindABodyCarHeadingAway", false, 0, {{true, {0, 0, -1}, 180}}, "Stabbed_Back", false},
        BumpCase{"CarsOnTopOfEachOther", false, 0, {{true, {0, 0, 0}, 0}}, "Stabbed_Back", false},
        BumpCase{"HeadOnHead", true, 0, {{true, {0, 0, 1}, 180}}, "Stabbed_Font", true},
        BumpCase{"HeadRunIntoFromBehind", true, 90, {{true, {-1, 0, 0}, 90}}, "Stabbed_Font", true},
        BumpCase{"HeadInFrontPoseStruckOnItsRight",
                 true,
                 0,
                 {{true, {0, 0, 1}, 180}, {false, {1, 0, 0}, 270}},
                 "Stabbed_Font_R",
                 true},
        BumpCase{"HeadInFrontPoseStruckOnItsLeft",
                 true,
                 0,
                 {{true, {0, 0, 1}, 180}, {false, {-1, 0, 0}, 90}},
                 "Stabbed_Font_L",
                 true},
        BumpCase{"BackBumpEndsTheFrontPose",
                 true,
                 0,
                 {{true, {0, 0, 1}, 180}, {false, {0, 0, 1}, 180}},
                 "Stabbed_Back",
                 false},
        BumpCase{"SideAfterABackBumpIsPlain",
                 true,
                 0,
                 {{true, {0, 0, 1}, 180}, {false, {0, 0, 1}, 180}, {true, {1, 0, 0}, 270}},
                 "Stabbed_R",
                 false}),
    [](const ::testing::TestParamInfo<BumpCase>& info) { return std::string(info.param.name); });

class TrainAnimTest : public testing::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        platform::Haptics::ClearRecord();
    }
    // Waits for the train's own flag and for its cars as well. The frame limit lets a train that
    // does not stop fail the later checks instead of hanging the test.
    void RunOut(Train& t, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && (t.IsMoving || AnyMoving(t)); ++i) Step();
    }
    // Sends a train off by itself with the chosen end in front. The lead is set at that end's
    // position before the direction is given and AutoMove starts the run. In the tests below it
    // goes on from cell to cell, round bends too, until the rail ends or another train stands in
    // the way.
    static void Run(Train& t, bool tailLeads, Int2 dir) {
        TrainSegment* end = tailLeads ? static_cast<TrainSegment*>(t.Tail()) : t.Head();
        t.SetLead(end->transform().position());
        t.InputDirection = dir;
        t.AutoMove();
    }
};

TEST_F(TrainAnimTest, EveryCarCarriesItsAnimationWithTheNamedStates) {
    Build({"######"}, {Def({3, 0}, MoveDirection::Right, 3)});
    // Adds a car at run time, so spawned cars are checked as well as those built with the level.
    train().SpawnBody();
    Step(30);  // the new car has appeared
    for (const auto& ref : train().All()) {
        TrainSegment* car = ref.get();
        const bool head = car == train().Head();
        TrainAnimBase* anim = Anim(car);
        ASSERT_NE(anim, nullptr);
        EXPECT_EQ(dynamic_cast<TrainHeadAnim*>(anim) != nullptr, head);
        EXPECT_EQ(dynamic_cast<TrainBodyAnim*>(anim) != nullptr, !head);
        EXPECT_EQ(anim->Car(), car);
        platform::Animator* animator = anim->AnimatorBody();
        ASSERT_NE(animator, nullptr);
        EXPECT_TRUE(animator->HasParameter("Moving"));
        EXPECT_TRUE(animator->GetCurrentStateInfo(0).loop) << "a looping resting state by default";
        for (const char* s : {"Stabbed_R", "Stabbed_L", "Stabbed_Font", "Stabbed_Back"}) {
            EXPECT_TRUE(animator->HasState(0, s)) << s;
        }
        // These states are for heads alone: they must exist on the head and be absent on body
        // cars.
        for (const char* s : {"Stabbed_Font_R", "Stabbed_Font_L", "Come_Back"}) {
            EXPECT_EQ(animator->HasState(0, s), head) << s;
        }
        auto* trigger = car->gameObject().GetComponent<platform::BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger());
    }
}

TEST_F(TrainAnimTest, CarsOfOneTrainNeverBumpEachOther) {
    // Cars in line overlap their neighbours, standing and all along a run round a bend.
    Build({"######", "#.....", "#....."}, {Def({3, 2}, MoveDirection::Right, 3)});
    train().SpawnBody();
    Step(20);
    // Without real overlaps between neighbours, the zero taps at the end would prove nothing.
    EXPECT_GT(world().system<platform::Physics>().overlapCount(), 0u) << "the cars do overlap";
    Run(train(), true, {-1, 0});
    RunOut(train());
    // The last entry is the tail, which led the run: left along y 2 to the corner at (0, 2), then
    // down to (0, 0).
    EXPECT_EQ(Cells(train()).back(), (Int2{0, 0})) << "the run went round the bend";
    EXPECT_EQ(Taps(), 0);
    for (const auto& car : train().All()) {
        EXPECT_EQ(Anim(car.get())->CurrentAnimKey(), "");
        EXPECT_EQ(Anim(car.get())->TrainSegmentCollision(), nullptr);
    }
}

TEST_F(TrainAnimTest, TrainsRunningTogetherBumpAndComeBackWhenOneLeaves) {
    // A (heading right) runs up to B (heading left): head meets head.
    Build({"########"},
          {Def({1, 0}, MoveDirection::Right, 1), Def({3, 0}, MoveDirection::Left, 1, ColorType::Red)});
    Train& a = train(0);
    Train& b = train(1);
    EXPECT_EQ(Taps(), 0) << "a cell apart: no contact";
    Run(a, false, {1, 0});
    RunOut(a);
    ASSERT_EQ(a.Head()->GridPos(), (Int2{2, 0}));
    // A stops on cell 2, beside B's head on cell 3. Each head hears of the other once, which makes
    // 1 + 1 = 2.
    EXPECT_EQ(Taps(), 2) << "each head taps once";
    EXPECT_EQ(State(a.Head()), "Stabbed_Font");
    EXPECT_EQ(State(b.Head()), "Stabbed_Font");
    EXPECT_EQ(Anim(a.Head())->TrainSegmentCollision(), b.Head());
    EXPECT_EQ(Anim(b.Head())->TrainSegmentCollision(), a.Head());
    EXPECT_EQ(Anim(a.Tail())->CurrentAnimKey(), "") << "the tail touched nothing";
    Step(30);
    EXPECT_FLOAT_EQ(Time01(a.Head()), 1) << "the bump is over; the front pose holds";
    // The pose is a flag apart from the animation: it outlasts the bump and is cleared when the
    // contact ends, as checked below.
    EXPECT_TRUE(dynamic_cast<TrainHeadAnim*>(Anim(a.Head()))->IsFont());

    // B backs away, tail first.
    Run(b, true, {1, 0});
    RunOut(b);
    EXPECT_GT(b.Head()->GridPos().x, 3);
    // Just B moved, yet the end of the contact has to reach both heads.
    for (Train* t : {&a, &b}) {
        EXPECT_EQ(Anim(t->Head())->CurrentAnimKey(), "Come_Back");
        EXPECT_FALSE(dynamic_cast<TrainHeadAnim*>(Anim(t->Head()))->IsFont());
    }
    EXPECT_EQ(Taps(), 2) << "leaving taps nothing";
}

TEST_F(TrainAnimTest, ASameBumpStillPlayingIsNotRestarted) {
    Build({"#########"},
          {Def({2, 0}, MoveDirection::Right, 1), Def({6, 0}, MoveDirection::Left, 1, ColorType::Red)});
    TrainSegment* body = train(0).Tail();
    TrainAnimBase* anim = Anim(body);
    anim->PlayAnim("Stabbed_R");
    Step(6);
    // The bump must be somewhere between its start and its end here; at 0 or 1, a restart could
    // not be told from a bump left alone.
    const float partway = Time01(body);
    ASSERT_GT(partway, 0);
    ASSERT_LT(partway, 1);
    anim->PlayAnim("Stabbed_R");
    EXPECT_FLOAT_EQ(Time01(body), partway) << "still playing: left alone";
    anim->PlayAnim("Stabbed_L");
    EXPECT_EQ(State(body), "Stabbed_L") << "another bump starts at once";
    // Long enough for the bump to run out. The same key is asked for again, but a finished state
    // may start over.
    Step(60);
    anim->PlayAnim("Stabbed_L");
    EXPECT_FLOAT_EQ(Time01(body), 0) << "finished: it plays again";
    EXPECT_FALSE(anim->IsAnimPlaying("Stabbed_R"));
    EXPECT_TRUE(anim->IsAnimPlaying("Stabbed_L"));
}

TEST_F(TrainAnimTest, UnknownStatesAndAMissingAnimatorAreIgnored) {
    Build({"#########"},
          {Def({2, 0}, MoveDirection::Right, 1), Def({6, 0}, MoveDirection::Left, 1, ColorType::Red)});
    TrainSegment* body = train(0).Tail();
    TrainAnimBase* anim = Anim(body);
    // Building the level may have logged warnings already, so the later count is compared with
    // this one and not with 0.
    const int warnings = log_.Count(platform::LogLevel::Warning);
    anim->PlayAnim("Come_Back");  // a head's state only
    anim->PlayAnim("Nope");
    EXPECT_EQ(State(body), "Idle");
    // The key holds the last state asked for, even one the animator does not have, so it can
    // differ from what is playing.
    EXPECT_EQ(anim->CurrentAnimKey(), "Nope");
    EXPECT_EQ(log_.Count(platform::LogLevel::Warning), warnings) << "no animator warning either";

    // Without an animator a contact still taps, and nothing else happens.
    platform::Animator* animator = anim->AnimatorBody();
    // The animator was fetched beforehand because the animation gives it up here, and its state is
    // still needed for the check after AnimMove.
    anim->SetParts(body, nullptr);
    EXPECT_FALSE(anim->IsAnimPlaying("Idle"));
    anim->OnTriggerEnter(ColliderOf(train(1).Head()));
    EXPECT_EQ(Taps(), 1);
    EXPECT_EQ(anim->TrainSegmentCollision(), train(1).Head());
    // The contact is heard and the other car remembered, but without an animator no new bump key
    // is set.
    EXPECT_EQ(anim->CurrentAnimKey(), "Nope");
    anim->AnimMove();
    EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "Idle");

    // A car that belongs to no train is no contact.
    TrainSegment* stray = train(1).Head();
    stray->SetParentTrain(nullptr);
    Anim(train(0).Head())->OnTriggerEnter(ColliderOf(stray));
    // Still the single tap of the contact before: the car without a train added none.
    EXPECT_EQ(Taps(), 1);
}

TEST_F(TrainAnimTest, EveryCarSeesTheTrainStopInTheSameFrame) {
    Build({"##########"}, {Def({3, 0}, MoveDirection::Right, 3)});
    train().SpawnBody();
    train().SpawnBody();
    Step(20);
    // The head, the body car every train here starts with, and the two spawned ones.
    ASSERT_EQ(train().All().size(), 4u);
    // True only when all cars agree with the expected value, so one car lagging a frame behind is
    // enough to make it false.
    auto moving = [this](bool expected) {
        for (const auto& car : train().All())
            if (Anim(car.get())->AnimatorBody()->GetBool("Moving") != expected) return false;
        return true;
    };
    EXPECT_TRUE(moving(false));
    Run(train(), false, {1, 0});
    int framesMoving = 0;
    for (int i = 0; i < 600 && (train().IsMoving || AnyMoving(train())); ++i) {
        Step();
        // Adds 1 for each frame in which the train moves; the count is checked afterwards, so a
        // train that never set off cannot pass.
        framesMoving += train().IsMoving;
        // Compared after every step, which includes the very frame in which the train stops.
        ASSERT_TRUE(moving(train().IsMoving)) << "frame " << i;
    }
    EXPECT_GT(framesMoving, 10);
    EXPECT_TRUE(moving(false));
}

// ---- Lifetime: the other train goes while it overlaps. ----

/// Runs an action when its car hears a contact with a car of another train.
class OnContact : public platform::Component {
public:
    std::function<void(platform::Collider&)> action;
    void OnTriggerEnter(platform::Collider& other) override {
        // Other colliders, such as a gate's, are passed over, so the action can rely on getting a
        // train car.
        if (action && other.gameObject().GetComponent<TrainSegment>()) action(other);
    }
};

TEST_F(TrainAnimTest, AnOverlappedTrainThatGoesMidContactLeavesNoDanglingCar) {
    struct Case {
        const char* name;
        bool inCallback;  // B goes from inside A's contact callback (else once the contact stands)
        std::function<void(platform::GameObject&)> leave;
        // Both heads tap when the contact begins, which makes 2. If B goes at once from A's
        // callback, its head is not told and just A's tap is left. Destroy waits for the end of
        // the frame, so B's head still hears the contact and the count is 2 again.
        int taps;  // B's head hears of no contact that ended in A's callback
    };
    const Case cases[] = {
        {"cleared later", false,
         [](platform::GameObject& o) {
             o.GetComponent<Train>()->IsClear = true;
             o.SetActive(false);
         },
         2},
        {"destroyed later", false,
         [](platform::GameObject& o) { platform::GameObject::DestroyImmediate(&o); }, 2},
        {"cleared in the callback", true,
         [](platform::GameObject& o) {
             o.GetComponent<Train>()->IsClear = true;
             o.SetActive(false);
         },
         1},
        {"destroyed in the callback", true,
         [](platform::GameObject& o) { platform::GameObject::DestroyImmediate(&o); }, 1},
        {"destroyed at the frame's end from the callback", true,
         [](platform::GameObject& o) { platform::GameObject::Destroy(&o); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run inside one test, so the taps of the case before have to be dropped here.
        platform::Haptics::ClearRecord();
        Build({"########"},
              {Def({1, 0}, MoveDirection::Right, 1), Def({3, 0}, MoveDirection::Left, 1, ColorType::Red)});
        Train& a = train(0);
        // A Ref turns empty when its object is destroyed, which lets the checks below tell a
        // destroyed train from one that was switched off.
        platform::Ref<platform::GameObject> other(&train(1).gameObject());
        platform::Ref<Train> b(&train(1));
        if (c.inCallback) {
            // Added after the head's animation: it runs once the bump has been chosen.
            a.Head()->gameObject().AddComponent<OnContact>()->action = [&c, other,
                                                                        b](platform::Collider& touched) {
                const auto* car = touched.gameObject().GetComponent<TrainSegment>();
                // The Ref is tested first, as B may be gone already. The parent check keeps out
                // A's own cars, which overlap their neighbours.
                if (other && car->ParentTrain() == b.get()) c.leave(*other);
            };
        }
        Run(a, false, {1, 0});
        RunOut(a);
        EXPECT_EQ(Taps(), c.taps);
        // In these cases B goes while the contact stands, so the bump has to be playing before it
        // leaves.
        if (!c.inCallback) {
            EXPECT_EQ(State(a.Head()), "Stabbed_Font");
            ASSERT_TRUE(other);
            c.leave(*other);
        }
        // B does not move away here, it is destroyed or switched off, and A's head still has to
        // hear that the overlap is over.
        Step(30);
        EXPECT_FALSE(other && other->activeInHierarchy());
        TrainHeadAnim* head = dynamic_cast<TrainHeadAnim*>(Anim(a.Head()));
        EXPECT_EQ(head->CurrentAnimKey(), "Come_Back") << "the end of the contact is heard";
        EXPECT_FALSE(head->IsFont());
        if (!other) {
            EXPECT_EQ(head->TrainSegmentCollision(), nullptr) << "the destroyed car is not held";
        }
        // A runs on through where B stood without trouble.
        Run(a, false, {1, 0});
        RunOut(a);
        // Cell 7 is the last of the eight rails, beyond cells 3 and 4 where B stood.
        EXPECT_EQ(a.Head()->GridPos(), (Int2{7, 0}));
        platform::GameObject::DestroyImmediate(&level().gameObject());
        // A train that was only switched off may still exist once the level is gone; it is removed
        // too, so that it cannot meet the next case's board.
        if (other) platform::GameObject::DestroyImmediate(other.get());
        Step();
    }
}

// ---- Exit gates. ----

class ExitGateTest : public testing::BoardFixture {
protected:
    /// A board whose exit (2, 1) faces down onto the rail row, where train A's head stands.
    GridGlobal* LoadGate() {
        // The last map row is y 0, so the exit 'v' is at (2, 1) and the head 'A' right below it at
        // (2, 0). The train faces right, which puts its one body car at (1, 0).
        return Load(R"({ "ConfigTime": 1, "map": [ ". # # # . . .", ". # v # . . .", "= = A = = = =" ],
                         "trains": [ { "id": "A", "color": "Blue", "facing": "Right", "configCountBody": 1 } ],
                         "boards": [ { "smallCells": 1, "passengers": [ "...", "..." ] } ] })");
    }
    static bool AnyMoving(const Train& t) {
        for (const auto& car : t.All())
            if (car->IsMoving()) return true;
        return false;
    }
    void StepUntilStill(const Train& t) {
        for (int i = 0; i < 600 && AnyMoving(t); ++i) Step();
    }
    Scripts::Grid::BigCellExit& Gate() {
        // Needs the board of LoadGate: the looked-up cell is cast and dereferenced without a
        // check.
        return *dynamic_cast<Scripts::Grid::BigCellExit*>(level().GetCell({2, 1}));
    }
    bool Lit() {
        auto* renderer = Gate().Visual()->gameObject().GetComponent<platform::MeshRenderer>();
        // The gate counts as lit when its second material is the selected one.
        return renderer->sharedMaterials()[1] == Gate().SelectedMaterial();
    }
    bool Overlaps(TrainSegment* car) {
        return world().system<platform::Physics>().AreOverlapping(
            ColliderOf(car), *Gate().gameObject().GetComponent<platform::BoxCollider>());
    }
};

TEST_F(ExitGateTest, ACarInFrontOfTheGateLightsItAndEitherOfTwoOverlapsEndingDarksIt) {
    ASSERT_NE(LoadGate(), nullptr);
    // The gate learns of the cars from the trigger pass, so frames have to run before its light is
    // read.
    Step(2);
    Train& a = train();
    ASSERT_NE(a.Tail(), nullptr);
    EXPECT_TRUE(Overlaps(a.Head()));
    EXPECT_FALSE(Overlaps(a.Tail())) << "the car on the next rail cell does not reach the gate";
    EXPECT_TRUE(Lit());

    // One step right: the tail comes in front of the gate while the head is still leaving it.
    a.SetLead(a.Head()->transform().position());
    a.HandleInput({1, 0}, {3, 0});
    bool both = false;
    for (int i = 0; i < 60 && AnyMoving(a); ++i) {
        Step();
        // Both cars touch the gate for just a part of the one-cell move, so each frame is looked
        // at, and the assert after the loop makes sure that the moment was seen.
        if (Overlaps(a.Head()) && Overlaps(a.Tail())) {
            both = true;
            EXPECT_TRUE(Lit());
        }
    }
    ASSERT_TRUE(both) << "both cars overlapped the gate at once";
    Step(2);  // the trigger pass runs at the fixed steps
    EXPECT_TRUE(Overlaps(a.Tail()));
    EXPECT_FALSE(Overlaps(a.Head()));
    // The gate goes by the start and end of overlaps and keeps no count of cars: any end turns it
    // dark, even with another car still in front.
    EXPECT_FALSE(Lit()) << "the head's overlap ended: the gate goes dark, the tail still on it";

    // The tail moves off too, and a car coming back lights it again.
    a.HandleInput({1, 0}, {4, 0});
    StepUntilStill(a);
    Step(2);
    EXPECT_FALSE(Lit());
    // The tail now leads and goes back from (3, 0) to (2, 0), in front of the gate. That starts a
    // new overlap, which lights it.
    a.SetLead(a.Tail()->transform().position());
    a.HandleInput({-1, 0}, {2, 0});
    StepUntilStill(a);
    Step(2);
    EXPECT_TRUE(Overlaps(a.Tail()));
    EXPECT_TRUE(Lit());
}

TEST_F(ExitGateTest, ATrainThatLeavesTheLevelInFrontOfTheGateDarksIt) {
    // Trains board and clear standing in front of a gate: the leaving car never hears its own
    // overlap end, yet the gate must not stay lit with nobody there.
    struct Case {
        const char* name;
        std::function<void(platform::GameObject&)> leave;
    };
    // Covers a train switched off with its flag set, one destroyed on the spot and one destroyed
    // when the frame ends, since an overlap can end differently in each.
    const Case cases[] = {
        {"cleared", [](platform::GameObject& o) {
             o.GetComponent<Train>()->IsClear = true;
             o.SetActive(false);
         }},
        {"destroyed at once", [](platform::GameObject& o) { platform::GameObject::DestroyImmediate(&o); }},
        {"destroyed at the frame's end", [](platform::GameObject& o) { platform::GameObject::Destroy(&o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(LoadGate(), nullptr);
        Step(2);
        ASSERT_TRUE(Lit());
        // The train goes between two frames with its head still on the gate; the steps after it
        // give the trigger pass the chance to notice.
        c.leave(train().gameObject());
        Step(2);
        EXPECT_FALSE(Lit());
        // Removes the board, so the next case has just one gate and one train in the scene.
        platform::GameObject::DestroyImmediate(&level().gameObject());
        Step();
    }
}

}  // namespace
}  // namespace Game::Scripts
