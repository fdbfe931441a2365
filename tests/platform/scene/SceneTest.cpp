/*
 * Follows scenes through loading, activation, teardown and survival across loads, using a journal
 * of wake and destroy hooks to check their order. The fixture registers three small scenes whose
 * objects carry a component that writes to the journal; tests load scenes, run frames and compare
 * the entries. A load asked for outside a frame takes effect at once, while one asked for by a
 * hook inside a frame waits for a scene phase. Tests that care about a single change clear the
 * journal just before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/WorldFixture.h"

namespace platform {
namespace {

// Writes the object's name with each hook to a journal it does not own, so the journal must
// outlive the component.
struct Marker : Component {
    std::vector<std::string>* journal;
    explicit Marker(std::vector<std::string>* j) : journal(j) {}
    void Awake() override { journal->push_back(gameObject().name() + ".Awake"); }
    void OnDestroy() override { journal->push_back(gameObject().name() + ".OnDestroy"); }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<World>();
        auto& sm = world->scenes();
        // The order of registration sets the build indices: Loading 0, GamePlay 1, HomeScene 2.
        sm.RegisterScene("Loading", [this](Scene&) {
            GameObject::Create("Loader")->AddComponent<Marker>(&journal);
        });
        sm.RegisterScene("GamePlay", [this](Scene&) {
            GameObject* board = GameObject::Create("Board");
            board->AddComponent<Marker>(&journal);
            GameObject::Create("Cell", &board->transform())->AddComponent<Marker>(&journal);
        });
        sm.RegisterScene("HomeScene", [this](Scene&) { GameObject::Create("Home")->AddComponent<Marker>(&journal); });
    }
    void TearDown() override {
        world.reset();
    }
    SceneManager& scenes() { return world->scenes(); }

    // Declared before the world and so destroyed after it, which keeps the components' pointers to
    // it valid for as long as they exist.
    std::vector<std::string> journal;
    std::unique_ptr<World> world;
};

TEST_F(SceneTest, BuildOrderQueries) {
    EXPECT_EQ(scenes().sceneCountInBuildSettings(), 3);
    EXPECT_EQ(scenes().GetBuildIndex("GamePlay"), 1);
    // The path is put together from the scene's name; an index past the last scene gives an empty
    // string.
    EXPECT_EQ(scenes().GetScenePathByBuildIndex(2), "Scenes/HomeScene.scene");
    EXPECT_EQ(scenes().GetScenePathByBuildIndex(3), "");
}

TEST_F(SceneTest, WholeSceneWakesAfterItIsBuilt) {
    Scene* s = scenes().LoadScene("GamePlay");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"Board.Awake", "Cell.Awake"}));
    EXPECT_EQ(scenes().GetActiveScene(), s);
    // Cell hangs below Board, so the scene has two objects but one root.
    EXPECT_EQ(s->rootCount(), 1);
    EXPECT_TRUE(s->isLoaded());
}

TEST_F(SceneTest, HeldActivationStopsAtNinetyPercent) {
    scenes().LoadScene("Loading");
    auto op = scenes().LoadSceneAsync("GamePlay");
    ASSERT_TRUE(op);
    // Must be set before the first frame runs, while the load cannot have been activated yet.
    op->setAllowSceneActivation(false);
    float last = 0;
    for (int i = 0; i < 10; ++i) {
        world->RunFrames(1);
        EXPECT_GE(op->progress(), last);
        last = op->progress();
        // While activation is held, progress climbs without falling back and stops at 0.9; the
        // last tenth is reserved for the activation itself.
        EXPECT_LE(op->progress(), 0.9f);
        EXPECT_FALSE(op->isDone());
    }
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_EQ(scenes().GetActiveScene()->name(), "Loading");

    journal.clear();
    op->setAllowSceneActivation(true);
    world->RunFrames(1);  // takes effect at the end of that frame
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(scenes().GetActiveScene()->name(), "GamePlay");
    // The default mode replaces the loaded scene instead of adding to it.
    EXPECT_EQ(scenes().sceneCount(), 1);
    // The outgoing scene is torn down before the incoming one wakes.
    EXPECT_EQ(journal, (std::vector<std::string>{"Loader.OnDestroy", "Board.Awake", "Cell.Awake"}));
}

TEST_F(SceneTest, SurvivorsStayAcrossASingleLoad) {
    scenes().LoadScene("Loading");
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject* nested = GameObject::Create("Nested", &keeper->transform());
    GameObject* plain = GameObject::Create("Plain");
    GameObject* inner = GameObject::Create("Inner", &plain->transform());
    GameObject::DontDestroyOnLoad(keeper);
    // Inner is not a root, so the call does not save it and it goes with Plain. Nested, in
    // contrast, is kept because its parent is.
    GameObject::DontDestroyOnLoad(inner);  // only roots survive
    // Plain and Inner are destroyed by the load, so their fate is read through references and not
    // through the raw pointers.
    Ref<GameObject> k(keeper), n(nested), p(plain), i(inner);

    scenes().LoadScene("GamePlay");
    EXPECT_TRUE(k);
    EXPECT_TRUE(n);
    EXPECT_FALSE(p);
    EXPECT_FALSE(i);
    EXPECT_TRUE(keeper->activeInHierarchy());
    // A kept object moves to the separate survivors scene, yet it stays active and can still be
    // found by name.
    EXPECT_EQ(keeper->scene(), &scenes().survivors());
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveSceneAndUnloadRemoves) {
    scenes().LoadScene("Loading");
    auto op = scenes().LoadSceneAsync("HomeScene", LoadSceneMode::Additive);
    while (!op->isDone()) world->RunFrames(1);
    EXPECT_EQ(scenes().sceneCount(), 2);
    EXPECT_EQ(scenes().GetActiveScene()->name(), "Loading");
    // Hands the active role to HomeScene before the scene that held it is unloaded.
    EXPECT_TRUE(scenes().SetActiveScene(scenes().GetSceneByName("HomeScene")));

    auto un = scenes().UnloadSceneAsync("Loading");
    world->RunFrames(1);
    EXPECT_TRUE(un->isDone());
    EXPECT_EQ(scenes().GetSceneByName("Loading"), nullptr);
    EXPECT_EQ(scenes().sceneCount(), 1);
}

TEST_F(SceneTest, LoadFromInsideAFrameWaitsForTheScenePhase) {
    struct Reloader : Component {
        bool fired = false;
        void Update() override {
            // Asks for the load once, even if Update were to run again.
            if (fired) return;
            fired = true;
            World::Get().scenes().LoadScene("GamePlay");
            // Still alive here: the load must not tear down the caller mid-hook.
            gameObject().setName("StillHere");
        }
    };
    scenes().LoadScene("Loading");
    GameObject::Create("R")->AddComponent<Reloader>();
    world->RunFrames(1);
    EXPECT_EQ(scenes().GetActiveScene()->name(), "GamePlay");
    // The renamed object belonged to the old scene, so it is gone by the end of the same frame in
    // which it asked for the load.
    EXPECT_EQ(GameObject::Find("StillHere"), nullptr);
}

// Hooks that run in the scene phase itself (the outgoing scene's teardown, the incoming scene's
// creation) may ask for the next scene; that load must wait for a later scene phase, not tear the
// scenes down under the load in progress.
TEST_F(SceneTest, LoadAskedForDuringASceneChangeWaitsForTheNextScenePhase) {
    // Asks for HomeScene from one of its two hooks: from OnDestroy when the flag is set, otherwise
    // from Awake. Both hooks write to the journal before asking, so the entry precedes the
    // request.
    struct LoadsOn : Component {
        std::vector<std::string>* journal;
        bool onDestroy;
        LoadsOn(std::vector<std::string>* j, bool d) : journal(j), onDestroy(d) {}
        void Awake() override {
            journal->push_back(gameObject().name() + ".Awake");
            if (!onDestroy) World::Get().scenes().LoadScene("HomeScene");
        }
        void OnDestroy() override {
            journal->push_back(gameObject().name() + ".OnDestroy");
            if (onDestroy) World::Get().scenes().LoadScene("HomeScene");
        }
    };
    for (bool fromTeardown : {true, false}) {
        SCOPED_TRACE(fromTeardown ? "asked from the outgoing scene's destroy hook"
                                  : "asked from the incoming scene's creation hook");
        // Gives each round a new world, so that Outgoing and Incoming can be registered with other
        // components. The journal is not renewed by this.
        TearDown();
        SetUp();
        scenes().RegisterScene("Outgoing", [this, fromTeardown](Scene&) {
            // Roots are torn down in reverse, so Out, created first, goes last.
            GameObject* out = GameObject::Create("Out");
            if (fromTeardown)
                out->AddComponent<LoadsOn>(&journal, true);
            else
                out->AddComponent<Marker>(&journal);
            GameObject::Create("Other")->AddComponent<Marker>(&journal);
        });
        scenes().RegisterScene("Incoming", [this, fromTeardown](Scene&) {
            // In wakes before Next, so in the second round the request arrives while Next has yet
            // to wake; Next.Awake must still follow.
            GameObject* in = GameObject::Create("In");
            if (fromTeardown)
                in->AddComponent<Marker>(&journal);
            else
                in->AddComponent<LoadsOn>(&journal, false);
            GameObject::Create("Next")->AddComponent<Marker>(&journal);
        });
        scenes().LoadScene("Outgoing");
        // Drops the entries left by an earlier round and by loading Outgoing.
        journal.clear();

        auto op = scenes().LoadSceneAsync("Incoming");
        while (!op->isDone()) world->RunFrames(1);
        EXPECT_EQ(scenes().GetActiveScene()->name(), "Incoming") << "the requested scene waits its turn";
        // Both rounds must give the same entries: the change in progress runs to its end and
        // HomeScene has left no trace yet.
        EXPECT_EQ(journal, (std::vector<std::string>{"Other.OnDestroy", "Out.OnDestroy", "In.Awake", "Next.Awake"}));

        journal.clear();
        // One further frame brings the next scene phase, which carries out the waiting request.
        world->RunFrames(1);
        EXPECT_EQ(scenes().GetActiveScene()->name(), "HomeScene");
        EXPECT_EQ(scenes().sceneCount(), 1);
        EXPECT_EQ(journal, (std::vector<std::string>{"Next.OnDestroy", "In.OnDestroy", "Home.Awake"}));
    }
}

TEST_F(SceneTest, MissingSceneIsAnErrorNotACrash) {
    LogCapture log;
    // An unknown name gives no operation to wait on, so the result has to be checked for null
    // before use; the error names the scene.
    EXPECT_EQ(scenes().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("Nowhere", LogLevel::Error));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST_F(SceneTest, ObjectsMadeDuringTeardownHearOfTheirEndToo) {
    struct MakesOnDestroy : Component {
        std::vector<std::string>* journal;
        explicit MakesOnDestroy(std::vector<std::string>* j) : journal(j) {}
        // Makes a new object while its own scene is being torn down. The new marker wakes at once,
        // which is why Orphan.Awake comes first in the journal.
        void OnDestroy() override { GameObject::Create("Orphan")->AddComponent<Marker>(journal); }
    };
    scenes().LoadScene("Loading");
    GameObject::Create("Maker")->AddComponent<MakesOnDestroy>(&journal);
    journal.clear();
    scenes().LoadScene("GamePlay");
    // The maker goes first (roots in reverse); its orphan goes in the next round.
    EXPECT_EQ(journal, (std::vector<std::string>{"Orphan.Awake", "Loader.OnDestroy", "Orphan.OnDestroy",
                                                 "Board.Awake", "Cell.Awake"}));
    // The orphan must not leak into the new scene: the teardown goes on until objects made along
    // the way are gone too, and GamePlay wakes after that.
    EXPECT_EQ(GameObject::Find("Orphan"), nullptr);
}

}  // namespace
}  // namespace platform
