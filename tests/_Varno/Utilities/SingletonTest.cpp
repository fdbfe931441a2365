/*
 * Exercises the registration rules of Singleton: which copy becomes Instance, what happens to
 * later copies, and how a registration ends with a destroy or a scene load. Two bare component
 * types derive from the template, one of them counting its OnAwake calls in a static. Tests build
 * objects through the fixture, hold them by Ref so that a destroyed object can still be asked
 * about, and step frames to let deferred work happen. The parameterised suite at the end loads one
 * scene twice to compare root and nested placement with the keep switch on and off.
 */
#include "_Varno/Utilities/Singleton.h"

#include "_Varno/VarnoFixture.h"
#include "platform/core/Ref.h"
#include "platform/scene/Scene.h"

namespace {

using platform::GameObject;
using platform::LogLevel;
using platform::Ref;
using Varno::Utilities::Singleton;

/// Counts OnAwake calls so duplicates can be told from the registered copy.
class Probe : public Singleton<Probe> {
public:
    // Static, so the count carries over from one test to the next unless SetUp zeroes it.
    inline static int awakes = 0;

protected:
    void OnAwake() override { ++awakes; }
};

class Other : public Singleton<Other> {};

class SingletonTest : public Varno::testing::VarnoFixture {
protected:
    void SetUp() override {
        VarnoFixture::SetUp();
        Probe::awakes = 0;
    }
    /// An object carrying a Probe, answered by reference since a duplicate is gone at once.
    Ref<GameObject> MakeProbe(const std::string& name, platform::Transform* parent = nullptr) {
        GameObject* o = Make(name, parent);
        // Taken before AddComponent, which can destroy the object inside the call; o would then
        // dangle, while the Ref simply tests false.
        Ref<GameObject> ref(o);
        o->AddComponent<Probe>();
        return ref;
    }
    // A null object answers false instead of being dereferenced.
    bool InSurvivors(GameObject* o) { return o && o->scene() == &world().scenes().survivors(); }
};

TEST_F(SingletonTest, DuplicateInSameSceneIsRemovedAtOnceWithItsChildrenAndNeverAwakes) {
    EXPECT_EQ(Probe::Instance(), nullptr);
    Ref<GameObject> first = MakeProbe("First");
    Probe* registered = first->GetComponent<Probe>();
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(Probe::Instance(), registered);
    EXPECT_EQ(Probe::awakes, 1);

    // Built step by step rather than with MakeProbe, so that the child is in place before the
    // Probe arrives and its removal along with the parent can be seen.
    GameObject* second = Make("Second");
    Ref<GameObject> secondRef(second);
    Ref<GameObject> childRef(Make("Child", &second->transform()));
    second->AddComponent<Probe>();
    EXPECT_FALSE(secondRef) << "the duplicate's object must go inside AddComponent, not at frame end";
    EXPECT_FALSE(childRef);
    EXPECT_EQ(Probe::awakes, 1);
    EXPECT_EQ(Probe::Instance(), registered) << "destroying a duplicate must not clear Instance";

    // Further frames would bring out a late cleanup that cleared the registration or wrote to the
    // log.
    Step(2);
    EXPECT_EQ(Probe::Instance(), registered);
    EXPECT_EQ(log_.Count(LogLevel::Warning) + log_.Count(LogLevel::Error), 0);
}

TEST_F(SingletonTest, SecondCopyOnTheRegisteredObjectRemovesOnlyItself) {
    Ref<GameObject> host = MakeProbe("Host");
    Probe* registered = Probe::Instance();
    // This duplicate shares its object with the registered Probe, so removing the whole object
    // would take the registered copy with it. One Probe left on a live host shows that only the
    // component went.
    host->AddComponent<Probe>();
    ASSERT_TRUE(host);
    EXPECT_EQ(host->GetComponents<Probe>().size(), 1u);
    EXPECT_EQ(Probe::Instance(), registered);
    EXPECT_EQ(Probe::awakes, 1);
}

TEST_F(SingletonTest, EachConcreteTypeHasItsOwnInstance) {
    GameObject* o = Make("Both");
    Probe* p = o->AddComponent<Probe>();
    Other* q = o->AddComponent<Other>();
    EXPECT_EQ(Probe::Instance(), p);
    EXPECT_EQ(Other::Instance(), q);
}

TEST_F(SingletonTest, DestroyingTheRegisteredInstanceEmptiesItAndLetsANewCopyRegister) {
    Ref<GameObject> first = MakeProbe("First");
    GameObject::Destroy(first.get());
    EXPECT_NE(Probe::Instance(), nullptr) << "a deferred destroy keeps it until the frame ends";
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(Probe::Instance(), nullptr);

    Ref<GameObject> next = MakeProbe("Next");
    ASSERT_TRUE(next);
    EXPECT_EQ(Probe::Instance(), next->GetComponent<Probe>());
    // One awake for the first copy and one for its replacement.
    EXPECT_EQ(Probe::awakes, 2);
}

struct ReloadCase {
    const char* name;
    // Under a parent the keep switch has no effect, as the case with both set and survives false
    // shows.
    bool nested;
    bool keep;           // dontDestroyOnLoad
    bool survives;       // the first copy is still Instance after a reload
    friend void PrintTo(const ReloadCase& c, std::ostream* os) { *os << c.name; }
};

class SingletonReloadTest : public SingletonTest, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(SingletonReloadTest, ReloadKeepsOrReplacesTheRegisteredCopy) {
    const ReloadCase c = GetParam();
    int built = 0;
    // Runs once per load, which is why built must reach 2. It captures built and c by reference,
    // and both outlive the two loads below.
    Register("Play", [&](platform::Scene&) {
        ++built;
        GameObject* host = c.nested ? Make("Holder") : nullptr;
        GameObject* o = Make("Controller", host ? &host->transform() : nullptr);
        // Authored while the scene is still asleep, as a scene file would.
        o->AddComponent<Probe>()->setDontDestroyOnLoad(c.keep);
    });
    Load("Play");
    Step();
    // A Ref rather than a raw pointer, so that after the second load it tells whether the first
    // copy was destroyed.
    Ref<Probe> first(Probe::Instance());
    ASSERT_TRUE(first);
    // Only a root object with the switch on moves to the survivors scene; a nested one stays under
    // Holder in the loaded scene.
    EXPECT_EQ(InSurvivors(&first->gameObject()), c.keep && !c.nested);

    Load("Play");
    Step();
    EXPECT_EQ(built, 2);
    ASSERT_NE(Probe::Instance(), nullptr);
    if (c.survives) {
        EXPECT_EQ(Probe::Instance(), first.get());
        // The second load builds a Probe too, but it is removed as a duplicate before its OnAwake,
        // so the count stays at 1.
        EXPECT_EQ(Probe::awakes, 1);
        EXPECT_EQ(GameObject::FindObjectsOfType<Probe>().size(), 1u) << "the reloaded copy must be gone";
    } else {
        EXPECT_FALSE(first) << "the old copy goes with its scene";
        EXPECT_EQ(Probe::awakes, 2);
        EXPECT_FALSE(InSurvivors(&Probe::Instance()->gameObject()));
    }
    // A nested singleton simply stays with its scene; that is not worth a warning.
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SingletonReloadTest,
                         ::testing::Values(ReloadCase{"RootKept", false, true, true},
                                           ReloadCase{"RootSwitchOff", false, false, false},
                                           ReloadCase{"NestedKeptSwitchOn", true, true, false},
                                           ReloadCase{"NestedSwitchOff", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
