/*
 * Pins down the order in which components receive their lifecycle hooks, and what happens when
 * hooks create, destroy, move or switch things while a frame is running. Recording components
 * append "<object>.<hook>" to a journal shared through the fixture, and the tests compare it with
 * the exact sequence expected. Hooks run both inside calls such as AddComponent or SetActive and
 * during Step, so the journal is cleared between phases to tell the two apart. The last test
 * covers world systems made in the middle of a pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Prefab.h"
#include "platform/WorldFixture.h"

namespace platform {
namespace {

using Journal = std::vector<std::string>;

/// Writes "<object>.<hook>" for every hook it receives.
class Recorder : public Component {
public:
    // The journal is borrowed, not owned, and must outlive the component, because the destroy hook
    // still writes to it.
    explicit Recorder(Journal* journal) : journal_(journal) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Entries carry the object's name and not the component's, so two recorders on one object
    // write identical lines.
    void Note(const char* hook) { journal_->push_back(gameObject().name() + "." + hook); }
    Journal* journal_;
};

class LifecycleTest : public testing::WorldFixture {
protected:
    // TearDown frees the world before the fixture's members are destroyed, so a hook that runs
    // while the world goes down still finds the journal alive.
    Journal journal;
    // On an object that is active in the hierarchy, the Awake and OnEnable entries are in the
    // journal before this returns. Tests that care only about later hooks clear it afterwards.
    GameObject* MakeRecorded(const std::string& name, Transform* parent = nullptr) {
        GameObject* o = Make(name, parent);
        o->AddComponent<Recorder>(&journal);
        return o;
    }
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossObjects) {
    GameObject* a = MakeRecorded("A");
    MakeRecorded("B");
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    journal.clear();

    Step();
    // The frame goes phase by phase, not object by object: both Starts, then both Updates, then
    // both LateUpdates, each in order of creation.
    EXPECT_EQ(journal, (Journal{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
    journal.clear();

    GameObject::Destroy(a);
    EXPECT_TRUE(journal.empty()) << "destroy waits for the end of the frame";
    Step();
    // The queued object still takes part in this whole frame and hears its disable and destroy
    // hooks after the last LateUpdate.
    EXPECT_EQ(journal, (Journal{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        Journal* j;
        bool done = false;
        explicit Spawner(Journal* jj) : j(jj) {}
        void Update() override {
            // Without this flag the second step would spawn another object, and its Awake and
            // OnEnable would spoil the second comparison.
            if (done) return;
            done = true;
            GameObject::Create("Late")->AddComponent<Recorder>(j);
        }
    };
    Make("Spawner")->AddComponent<Spawner>(&journal);
    Step();
    // The newcomer wakes inside AddComponent, but it gets neither Start nor Update in the frame
    // that made it.
    EXPECT_EQ(journal, (Journal{"Late.Awake", "Late.OnEnable"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"Late.Start", "Late.Update", "Late.LateUpdate"}));
}

TEST_F(LifecycleTest, ActivationPropagatesThroughTheHierarchy) {
    GameObject* root = MakeRecorded("Root");
    GameObject* child = MakeRecorded("Child", &root->transform());
    GameObject* grandchild = MakeRecorded("Grand", &child->transform());
    child->SetActive(false);
    journal.clear();

    // A child made under an inactive parent sleeps: no Awake until it is in the active hierarchy.
    GameObject* late = MakeRecorded("Late", &grandchild->transform());
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(late->activeInHierarchy());
    EXPECT_TRUE(late->activeSelf());

    root->SetActive(false);
    // Child and Grand were already off through the hierarchy, so switching the root off and on
    // again concerns the root alone. Repeating a hook for them would unbalance their enable and
    // disable pairs.
    EXPECT_EQ(journal, (Journal{"Root.OnDisable"}));
    journal.clear();
    root->SetActive(true);
    EXPECT_EQ(journal, (Journal{"Root.OnEnable"}));
    journal.clear();

    child->SetActive(true);
    // Parents come before their children. Grand had been awake before, so it hears OnEnable only,
    // while Late wakes here for the first time.
    EXPECT_EQ(journal, (Journal{"Child.OnEnable", "Grand.OnEnable", "Late.Awake", "Late.OnEnable"}));
    EXPECT_TRUE(late->activeInHierarchy());
    journal.clear();

    Step();
    // Only the Start entries are kept, since this check is about the order of starts; Root.Start
    // waited too, because no frame had run yet.
    Journal starts;
    for (auto& e : journal)
        if (e.ends_with(".Start")) starts.push_back(e);
    EXPECT_EQ(starts, (Journal{"Root.Start", "Child.Start", "Grand.Start", "Late.Start"}));
    journal.clear();

    child->SetActive(false);
    EXPECT_EQ(journal, (Journal{"Child.OnDisable", "Grand.OnDisable", "Late.OnDisable"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"Root.Update", "Root.LateUpdate"}));
}

TEST_F(LifecycleTest, StartWaitsUntilTheObjectIsActive) {
    GameObject* o = MakeRecorded("O");
    o->SetActive(false);
    // Three frames pass without a Start or an Update. The Start is put off, not lost: it comes in
    // the first frame after the object is active again.
    Step(3);
    EXPECT_EQ(journal, (Journal{"O.Awake", "O.OnEnable", "O.OnDisable"}));
    journal.clear();
    o->SetActive(true);
    Step();
    EXPECT_EQ(journal, (Journal{"O.OnEnable", "O.Start", "O.Update", "O.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyAtEndOfFrameVersusAtOnce) {
    GameObject* parent = MakeRecorded("P");
    GameObject* child = MakeRecorded("C", &parent->transform());
    // A Ref turns false once its target is freed, so it can be tested where the raw pointer would
    // dangle.
    Ref<GameObject> parentRef(parent), childRef(child);
    Ref<Recorder> comp(child->GetComponent<Recorder>());

    GameObject::Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the end of the frame";
    EXPECT_TRUE(parent->isDestroyQueued());
    Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_FALSE(comp);

    GameObject* now = MakeRecorded("Now");
    Ref<GameObject> nowRef(now);
    journal.clear();
    // Unlike Destroy, this runs the hooks and frees the object before it returns, with no step in
    // between.
    GameObject::DestroyImmediate(now);
    EXPECT_FALSE(nowRef);
    EXPECT_EQ(journal, (Journal{"Now.OnDisable", "Now.OnDestroy"}));
}

TEST_F(LifecycleTest, ChildrenHearOfDestructionBeforeParents) {
    GameObject* p = MakeRecorded("P");
    MakeRecorded("C", &p->transform());
    journal.clear();
    GameObject::DestroyImmediate(p);
    // The two hooks travel in opposite directions: OnDisable goes from the parent down, OnDestroy
    // from the child up, so a parent's destroy hook runs after its children have heard theirs.
    EXPECT_EQ(journal, (Journal{"P.OnDisable", "C.OnDisable", "C.OnDestroy", "P.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingItselfInAwakeStopsTheRestOfItsHooks) {
    struct SelfDestruct : Component {
        void Awake() override { GameObject::DestroyImmediate(&gameObject()); }
    };
    GameObject* o = Make("Dup");
    Ref<GameObject> ref(o);
    // Kept inactive while both components are added, so that neither wakes early. SetActive below
    // then wakes SelfDestruct first, which frees the object before the recorder's turn. The
    // recorder never woke, so it hears nothing at all, not even OnDestroy.
    o->SetActive(false);
    o->AddComponent<SelfDestruct>();
    o->AddComponent<Recorder>(&journal);
    o->SetActive(true);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(journal.empty());
    // A frame after the object is gone shows that no pass still holds one of its components.
    Step();
}

// A component whose enable hook never ran must not hear the disable hook either (subscribers
// would unsubscribe what they never subscribed).
TEST_F(LifecycleTest, DisableHookOnlyFollowsAnEnableHook) {
    enum class InAwake { DestroyObjectAtOnce, DeactivateObject, DisableItself };
    struct Acts : Recorder {
        InAwake act;
        Acts(Journal* j, InAwake a) : Recorder(j), act(a) {}
        void Awake() override {
            Recorder::Awake();
            switch (act) {  // the first case frees this component: nothing may follow it
                case InAwake::DestroyObjectAtOnce: GameObject::DestroyImmediate(&gameObject()); break;
                case InAwake::DeactivateObject: gameObject().SetActive(false); break;
                case InAwake::DisableItself: SetEnabled(false); break;
            }
        }
    };
    for (InAwake act : {InAwake::DestroyObjectAtOnce, InAwake::DeactivateObject, InAwake::DisableItself}) {
        SCOPED_TRACE(static_cast<int>(act));
        journal.clear();
        GameObject* o = Make("O");
        Ref<GameObject> ref(o);
        // The returned pointer is not kept, because in the first case the component is already
        // freed when the call comes back.
        o->AddComponent<Acts>(&journal, act);
        Step();
        // Empty in the first case, where Awake has already destroyed the object; the other two
        // still need destroying to get their OnDestroy.
        if (ref) GameObject::DestroyImmediate(o);
        // One journal fits all three cases: having woken entitles a component to OnDestroy, but
        // without an OnEnable there is no OnDisable, and no Start or Update either.
        EXPECT_EQ(journal, (Journal{"O.Awake", "O.OnDestroy"}));
    }
}

/// A recorder that also runs a test's action in its disable or destroy hook.
struct Acting : Recorder {
    // Empty by default, in which case the component behaves as a plain recorder.
    std::function<void()> onDisable, onDestroy;
    using Recorder::Recorder;
    void OnDisable() override {
        // The note is written before the action runs, so any hooks the action sets off would
        // appear after it in the journal.
        Recorder::OnDisable();
        if (onDisable) onDisable();
    }
    void OnDestroy() override {
        Recorder::OnDestroy();
        if (onDestroy) onDestroy();
    }
};

// A teardown has told the whole subtree it ends: re-parenting then is refused, so nothing that heard
// its destroy hook stays alive and nothing alive is freed without its hooks.
TEST_F(LifecycleTest, ReparentingDuringTeardownIsRefused) {
    enum class Move { ChildOutInParentsDestroyHook, ChildOutInItsOwnDisableHook, LiveObjectIntoDyingParent };
    for (Move move : {Move::ChildOutInParentsDestroyHook, Move::ChildOutInItsOwnDisableHook,
                      Move::LiveObjectIntoDyingParent}) {
        SCOPED_TRACE(static_cast<int>(move));
        GameObject* p = Make("P");
        auto* pHooks = p->AddComponent<Acting>(&journal);
        GameObject* c = Make("C", &p->transform());
        auto* cHooks = c->AddComponent<Acting>(&journal);
        GameObject* live = MakeRecorded("Live");
        Transform* liveT = &live->transform();
        Transform* cT = &c->transform();
        Transform* pT = &p->transform();
        switch (move) {
            case Move::ChildOutInParentsDestroyHook:
                // Children hear OnDestroy first, so C has already been told of its end when this
                // runs; moving it out now would keep alive an object that has been torn down.
                pHooks->onDestroy = [liveT, cT] { cT->SetParent(liveT); };
                break;
            case Move::ChildOutInItsOwnDisableHook:
                // Runs in the earlier, disabling half of the teardown: making C a root here would
                // take it out of the subtree before its destroy hook.
                cHooks->onDisable = [cT] { cT->SetParent(nullptr); };
                break;
            case Move::LiveObjectIntoDyingParent:
                // The reverse danger: Live has heard neither OnDisable nor OnDestroy and would be
                // freed along with P.
                pHooks->onDestroy = [liveT, pT] { liveT->SetParent(pT); };
                break;
        }
        Ref<GameObject> pRef(p), cRef(c), liveRef(live);
        log_.Clear();
        journal.clear();

        GameObject::DestroyImmediate(p);
        EXPECT_TRUE(log_.Contains("being destroyed", LogLevel::Warning));
        // The same journal is expected for all three moves, since a refused move must leave no
        // trace in the order of hooks.
        EXPECT_EQ(journal, (Journal{"P.OnDisable", "C.OnDisable", "C.OnDestroy", "P.OnDestroy"}));
        EXPECT_FALSE(pRef);
        EXPECT_FALSE(cRef) << "the child went with its parent";
        ASSERT_TRUE(liveRef);
        EXPECT_TRUE(live->transform().isRoot());
        journal.clear();
        Step();
        // No frame has run since Live was made, so its Start is still due here.
        EXPECT_EQ(journal, (Journal{"Live.Start", "Live.Update", "Live.LateUpdate"}))
            << "untouched and running";
        GameObject::DestroyImmediate(live);
    }
}

// Destroying a component later in the every-frame pass (safe as it stands; keep it so).
TEST_F(LifecycleTest, DestroyingALaterComponentDuringUpdate) {
    enum class Kill { ObjectAtOnce, ComponentAtOnce, AtEndOfFrame };
    struct Killer : Component {
        Journal* j;
        Ref<Recorder> victim;
        Kill kill;
        Killer(Journal* jj, Recorder* v, Kill k) : j(jj), victim(v), kill(k) {}
        void Update() override {
            j->push_back("Killer.Update");
            // Once the victim is gone the Ref is empty, and later frames add only the
            // Killer.Update note.
            if (!victim) return;
            switch (kill) {
                case Kill::ObjectAtOnce:
                    GameObject::DestroyImmediate(&victim->gameObject());
                    break;
                case Kill::ComponentAtOnce:
                    GameObject::DestroyImmediate(victim.get());
                    break;
                case Kill::AtEndOfFrame:
                    GameObject::Destroy(&victim->gameObject());
                    break;
            }
        }
    };
    struct Case {
        Kill kill;
        Journal heard;
    };
    // Destroyed at once, V has its end hooks in the middle of the pass and loses its Update, yet
    // After is still reached. Queued, V gets its Update as usual, and the end hooks follow when
    // the frame is over.
    const Case cases[] = {
        {Kill::ObjectAtOnce, {"Killer.Update", "V.OnDisable", "V.OnDestroy", "After.Update"}},
        {Kill::ComponentAtOnce, {"Killer.Update", "V.OnDisable", "V.OnDestroy", "After.Update"}},
        {Kill::AtEndOfFrame, {"Killer.Update", "V.Update", "After.Update", "V.OnDisable", "V.OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kill));
        GameObject* killer = Make("Killer");
        // The killer is made first, so its Update comes before the victim's. It starts with no
        // victim, which lets everyone get through Start in a harmless first frame.
        auto* k = killer->AddComponent<Killer>(&journal, nullptr, c.kill);
        GameObject* victim = MakeRecorded("V");
        GameObject* after = MakeRecorded("After");
        Ref<GameObject> victimRef(victim);
        Step();
        journal.clear();
        k->victim = victim->GetComponent<Recorder>();
        Step();
        // LateUpdate entries are dropped, leaving the Update pass and the destroy hooks to
        // compare.
        Journal heard;
        for (auto& e : journal)
            if (!e.ends_with("LateUpdate")) heard.push_back(e);
        EXPECT_EQ(heard, c.heard);
        journal.clear();
        Step();
        EXPECT_EQ(journal, (Journal{"Killer.Update", "After.Update", "After.LateUpdate"}));
        GameObject::DestroyImmediate(killer);
        GameObject::DestroyImmediate(after);
        // Needed when just the component was destroyed: object V itself is still alive and would
        // otherwise stay into the next round.
        if (victimRef) GameObject::DestroyImmediate(victimRef.get());
        journal.clear();
    }
}

// A hook that frees a later component and makes another (often at the freed one's address): the
// newcomer waits for its Start, the freed one is never called.
TEST_F(LifecycleTest, AComponentMadeWhereAFreedOneLayWaitsForItsStart) {
    struct Replacer : Component {
        std::function<void()> act;
        void Update() override {
            // The function is moved out of the member before it is called, so it runs once and
            // later Updates find it empty.
            if (act) std::exchange(act, nullptr)();
        }
    };
    auto* replacer = Make("Replacer")->AddComponent<Replacer>();
    GameObject* victim = MakeRecorded("V");
    MakeRecorded("After");
    Step();
    replacer->act = [&] {
        GameObject::DestroyImmediate(victim);
        MakeRecorded("New");
    };
    journal.clear();
    Step();
    // New is made during the Update pass, so it wakes at once but gets no Update or LateUpdate in
    // this frame, even if its memory is where V's was.
    EXPECT_EQ(journal, (Journal{"V.OnDisable", "V.OnDestroy", "New.Awake", "New.OnEnable", "After.Update",
                                "After.LateUpdate"}));
    journal.clear();
    Step();
    // New starts before any Update of this frame and takes its turn after After, by order of
    // creation and not in the place V left.
    EXPECT_EQ(journal, (Journal{"New.Start", "After.Update", "New.Update", "After.LateUpdate", "New.LateUpdate"}));
}

// A hook that destroys, adds, disables or enables things around it while the pass runs: the rest of
// the pass calls only what is alive and on at its turn, and a newcomer waits for its Start.
TEST_F(LifecycleTest, AHookChangesThingsAroundItDuringThePass) {
    struct Actor : Recorder {
        std::function<void(Actor&)> act;
        using Recorder::Recorder;
        void Update() override {
            Recorder::Update();
            // The exchange moves the function into a temporary, which keeps it alive during the
            // call even when the action frees this component and its member with it.
            if (act) std::exchange(act, nullptr)(*this);  // may free this component
        }
    };
    struct Cast {
        // Early is updated before the actor and later after it, so a case can touch something
        // whose turn has passed or is still to come.
        GameObject *early, *later;
        Recorder *earlyHooks, *laterHooks;
    };
    using Act = void (*)(Cast&, Actor&, Journal&);
    struct Case {
        const char* what;
        // Null when a case needs no preparation.
        Act before;  // after the first frame, before the acting one
        Act act;
        // The first is the journal of the acting frame, the second that of the frame after, which
        // shows whether the change lasted.
        Journal frame, next;
    };
    // An undisturbed frame of the three objects, E for early, A for the actor and L for later.
    const Journal all{"E.Update", "A.Update", "L.Update", "E.LateUpdate", "A.LateUpdate", "L.LateUpdate"};
    const Journal withoutActor{"E.Update", "L.Update", "E.LateUpdate", "L.LateUpdate"};
    const Journal withoutLater{"E.Update", "A.Update", "E.LateUpdate", "A.LateUpdate"};
    // Turns already passed are not made up within a phase: when the actor enables E, E misses this
    // Update but gets its LateUpdate. A component added to the actor wakes at once, then starts in
    // the next frame and is updated after L, so A.Update appears twice there. An actor that ends
    // or switches itself off gets no LateUpdate in that frame, whereas one that is merely queued
    // for destruction does.
    const Case cases[] = {
        {"destroys its own object at once", nullptr,
         [](Cast&, Actor& a, Journal&) { GameObject::DestroyImmediate(&a.gameObject()); },
         {"E.Update", "A.Update", "A.OnDisable", "A.OnDestroy", "L.Update", "E.LateUpdate", "L.LateUpdate"},
         withoutActor},
        {"destroys itself at once", nullptr, [](Cast&, Actor& a, Journal&) { GameObject::DestroyImmediate(&a); },
         {"E.Update", "A.Update", "A.OnDisable", "A.OnDestroy", "L.Update", "E.LateUpdate", "L.LateUpdate"},
         withoutActor},
        {"destroys its own object at the end of the frame", nullptr,
         [](Cast&, Actor& a, Journal&) { GameObject::Destroy(&a.gameObject()); },
         {"E.Update", "A.Update", "L.Update", "E.LateUpdate", "A.LateUpdate", "L.LateUpdate", "A.OnDisable",
          "A.OnDestroy"},
         withoutActor},
        {"destroys an earlier object at once", nullptr,
         [](Cast& c, Actor&, Journal&) { GameObject::DestroyImmediate(c.early); },
         {"E.Update", "A.Update", "E.OnDisable", "E.OnDestroy", "L.Update", "A.LateUpdate", "L.LateUpdate"},
         {"A.Update", "L.Update", "A.LateUpdate", "L.LateUpdate"}},
        {"adds a component to its own object", nullptr,
         [](Cast&, Actor& a, Journal& j) { a.gameObject().AddComponent<Recorder>(&j); },
         {"E.Update", "A.Update", "A.Awake", "A.OnEnable", "L.Update", "E.LateUpdate", "A.LateUpdate",
          "L.LateUpdate"},
         {"A.Start", "E.Update", "A.Update", "L.Update", "A.Update", "E.LateUpdate", "A.LateUpdate",
          "L.LateUpdate", "A.LateUpdate"}},
        {"disables a later component", nullptr,
         [](Cast& c, Actor&, Journal&) { c.laterHooks->SetEnabled(false); },
         {"E.Update", "A.Update", "L.OnDisable", "E.LateUpdate", "A.LateUpdate"}, withoutLater},
        {"deactivates a later object", nullptr, [](Cast& c, Actor&, Journal&) { c.later->SetActive(false); },
         {"E.Update", "A.Update", "L.OnDisable", "E.LateUpdate", "A.LateUpdate"}, withoutLater},
        {"disables itself", nullptr, [](Cast&, Actor& a, Journal&) { a.SetEnabled(false); },
         {"E.Update", "A.Update", "A.OnDisable", "L.Update", "E.LateUpdate", "L.LateUpdate"}, withoutActor},
        {"deactivates its own object", nullptr, [](Cast&, Actor& a, Journal&) { a.gameObject().SetActive(false); },
         {"E.Update", "A.Update", "A.OnDisable", "L.Update", "E.LateUpdate", "L.LateUpdate"}, withoutActor},
        {"disables and enables a later component", nullptr,
         [](Cast& c, Actor&, Journal&) {
             // Off and on again before its turn costs L nothing: it hears both hooks, keeps its
             // Update in this pass and gets no second Start.
             c.laterHooks->SetEnabled(false);
             c.laterHooks->SetEnabled(true);
         },
         {"E.Update", "A.Update", "L.OnDisable", "L.OnEnable", "L.Update", "E.LateUpdate", "A.LateUpdate",
          "L.LateUpdate"},
         all},
        {"enables a later component", [](Cast& c, Actor&, Journal&) { c.laterHooks->SetEnabled(false); },
         [](Cast& c, Actor&, Journal&) { c.laterHooks->SetEnabled(true); },
         {"E.Update", "A.Update", "L.OnEnable", "L.Update", "E.LateUpdate", "A.LateUpdate", "L.LateUpdate"}, all},
        {"activates a later object", [](Cast& c, Actor&, Journal&) { c.later->SetActive(false); },
         [](Cast& c, Actor&, Journal&) { c.later->SetActive(true); },
         {"E.Update", "A.Update", "L.OnEnable", "L.Update", "E.LateUpdate", "A.LateUpdate", "L.LateUpdate"}, all},
        {"enables an earlier component", [](Cast& c, Actor&, Journal&) { c.earlyHooks->SetEnabled(false); },
         [](Cast& c, Actor&, Journal&) { c.earlyHooks->SetEnabled(true); },
         {"A.Update", "E.OnEnable", "L.Update", "E.LateUpdate", "A.LateUpdate", "L.LateUpdate"}, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Cast cast{};
        // The order in which these three are made sets the order of their turns, which the
        // expected journals rely on.
        cast.early = MakeRecorded("E");
        GameObject* actorObject = Make("A");
        auto* actor = actorObject->AddComponent<Actor>(&journal);
        cast.later = MakeRecorded("L");
        cast.earlyHooks = cast.early->GetComponent<Recorder>();
        cast.laterHooks = cast.later->GetComponent<Recorder>();
        Ref<GameObject> refs[] = {Ref<GameObject>(cast.early), Ref<GameObject>(actorObject),
                                  Ref<GameObject>(cast.later)};
        // Gets the three Starts out of the way, so a Start in a later journal can only belong to
        // something the act made.
        Step();
        if (c.before) c.before(cast, *actor, journal);
        journal.clear();
        // Holds references to locals of this round, which is sound because the action is used up
        // in the very next step.
        actor->act = [&cast, &j = journal, act = c.act](Actor& a) { act(cast, a, j); };
        Step();
        EXPECT_EQ(journal, c.frame);
        journal.clear();
        Step();
        EXPECT_EQ(journal, c.next);
        // Some acts have already destroyed one of the three, so each is checked before it is
        // freed. The hooks this causes are cleared below and do not leak into the next case.
        for (auto& r : refs)
            if (r) GameObject::DestroyImmediate(r.get());
        journal.clear();
    }
}

TEST_F(LifecycleTest, SurvivingFromAwakeKeepsTheWakeOrder) {
    struct Keeper : Recorder {
        using Recorder::Recorder;
        void Awake() override {
            Recorder::Awake();
            GameObject::DontDestroyOnLoad(&gameObject());
        }
    };
    GameObject* root = Make("Root");
    // Inactive until everything is attached, so that both root components and the child wake
    // within one SetActive call.
    root->SetActive(false);
    root->AddComponent<Keeper>(&journal);
    root->AddComponent<Recorder>(&journal);
    Make("Child", &root->transform())->AddComponent<Recorder>(&journal);
    root->SetActive(true);
    // Keeper moves the root to the surviving scene in its own Awake, while the rest are still
    // waiting to wake. The doubled Root pair stands for its two components, Keeper and then the
    // recorder: none is skipped or woken twice, and the child follows.
    EXPECT_EQ(journal, (Journal{"Root.Awake", "Root.OnEnable", "Root.Awake", "Root.OnEnable", "Child.Awake",
                                "Child.OnEnable"}));
    EXPECT_EQ(root->scene(), &world().scenes().survivors());
}

TEST_F(LifecycleTest, DisabledComponentWakesButDoesNotRun) {
    GameObject* o = Make("O");
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>(&journal);
    r->SetEnabled(false);
    o->SetActive(true);
    Step();
    // Waking depends on the object being active, not on the component being enabled, so Awake is
    // all it hears. OnEnable and Start are held back until SetEnabled(true).
    EXPECT_EQ(journal, (Journal{"O.Awake"}));
    journal.clear();
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(journal, (Journal{"O.OnEnable", "O.Start", "O.Update", "O.LateUpdate"}));
}

TEST_F(LifecycleTest, LookupsFindBaseTypesAndHonourInactive) {
    GameObject* root = Make("Root");
    GameObject* a = Make("A", &root->transform());
    GameObject* b = Make("B", &a->transform());
    // B's recorder is added before A's on purpose: the list {ra, rb} expected below then proves
    // that results follow the hierarchy from the top, not the order of creation.
    auto* rb = b->AddComponent<Recorder>(&journal);
    auto* ra = a->AddComponent<Recorder>(&journal);
    EXPECT_EQ(b->GetComponentInParent<Recorder>(), rb);
    // The upward search begins at the object itself, and its transform is the first component
    // there.
    EXPECT_EQ(b->GetComponentInParent<Component>(), static_cast<Component*>(&b->transform()));
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 2u);
    a->SetActive(false);
    // B is still on by its own flag, but being under the inactive A is enough to leave it out
    // unless inactive objects are asked for.
    EXPECT_TRUE(root->GetComponentsInChildren<Recorder>().empty());
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{ra, rb}));
    EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(GameObject::Find("Root"), root);
    EXPECT_EQ(GameObject::Find("B"), nullptr) << "inactive objects are not found by name";
}

TEST_F(LifecycleTest, PauseAndQuitNoticesReachEveryComponent) {
    struct Notices : Component {
        std::vector<std::string>* j;
        explicit Notices(std::vector<std::string>* jj) : j(jj) {}
        void OnApplicationPause(bool p) override { j->push_back(p ? "pause" : "resume"); }
        void OnApplicationQuit() override { j->push_back("quit"); }
    };
    Make("A")->AddComponent<Notices>(&journal);
    GameObject* hidden = Make("B");
    hidden->AddComponent<Notices>(&journal);
    hidden->SetActive(false);  // awoken, so it still hears app notices
    world().SendApplicationPause(true);
    world().Quit();
    // The second call is silent: two components give two "quit" entries, not four.
    world().Quit();
    EXPECT_EQ(journal, (Journal{"pause", "pause", "quit", "quit"}));
    EXPECT_TRUE(world().isQuitting());
}

TEST_F(LifecycleTest, PrefabCopiesWakeInsideTheCallWithTheirLocalValues) {
    // The builder captures the fixture to reach the journal; it makes the child itself, under the
    // root it is handed.
    Prefab prefab("Car", [this](GameObject& root) {
        root.AddComponent<Recorder>(&journal);
        root.transform().setLocalPosition({1, 2, 3});
        GameObject* wheel = GameObject::Create("Wheel", &root.transform());
        wheel->AddComponent<Recorder>(&journal);
    });
    GameObject* parent = Make("Parent");
    parent->transform().setPosition({10, 0, 0});
    GameObject* copy = prefab.Instantiate(&parent->transform());
    EXPECT_EQ(journal, (Journal{"Car.Awake", "Car.OnEnable", "Wheel.Awake", "Wheel.OnEnable"}));
    EXPECT_EQ(copy->transform().localPosition(), Vec3(1, 2, 3));
    // The local position is kept under the new parent, so the world position adds up: 10 + 1, 2,
    // 3.
    EXPECT_EQ(copy->transform().position(), Vec3(11, 2, 3));

    // Switching the root off inside the builder carries over to the copy, which Instantiate does
    // not turn back on.
    Prefab hidden("Hidden", [](GameObject& root) { root.SetActive(false); });
    GameObject* h = hidden.Instantiate();
    EXPECT_FALSE(h->activeSelf());
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

struct CountingSystem : WorldSystem {
    int frames = 0;
    void BeginFrame() override { ++frames; }
};

struct SpawningSystem : WorldSystem {
    int order() const override { return 10; }
    // Asks for the other system in every frame; the first request creates it in the middle of the
    // BeginFrame pass, and later ones find it there.
    void BeginFrame() override { World::Get().system<CountingSystem>(); }
};

TEST_F(LifecycleTest, ASystemMadeDuringAPassJoinsTheNextFrame) {
    world().system<SpawningSystem>();
    Step();
    auto* counting = world().findSystem<CountingSystem>();
    ASSERT_NE(counting, nullptr);
    // Created during the first frame's pass, the counter is not called in that pass; its first
    // BeginFrame comes with the second step.
    EXPECT_EQ(counting->frames, 0);
    Step();
    EXPECT_EQ(counting->frames, 1) << "runs once per frame, not again for the system that made it";
}

}  // namespace
}  // namespace platform
