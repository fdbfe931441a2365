/*
 * Checks the scene controller's ways of loading, switching and reloading scenes, and the component
 * that opens the next scene after a delay. SetUp registers three small scenes that count their
 * builds and create one root object each. The build counts tell a real load from a mere switch,
 * and the root objects show which scene's content can be found. Loads are spread over frames, so
 * each is followed by enough steps to finish before its result is read.
 */
#include "_Varno/Controller/SceneController.h"

#include <map>
#include <string>
#include <vector>

#include "_Varno/AppFixture.h"
#include "_Varno/Controller/BeginLoading.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace {

using platform::GameObject;
using Varno::Controller::BeginLoading;
using Varno::Controller::SceneController;

class SceneControllerTest : public Varno::testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The order of registration is the build order that the last test relies on.
        for (const char* name : {"First", "Second", "Third"}) {
            Register(name, [this, name](platform::Scene&) {
                ++builds_[name];
                // A marker such as FirstRoot, by which a test can tell whether that scene's
                // objects are present and active.
                GameObject::Create(std::string(name) + "Root");
            });
        }
        controller_ = Make("SceneController")->AddComponent<SceneController>();
    }
    platform::SceneManager& Scenes() { return world().scenes(); }
    // The placeholder keeps a comparison from dereferencing null when no scene is active.
    std::string Active() { return Scenes().GetActiveScene() ? Scenes().GetActiveScene()->name() : "<none>"; }
    std::vector<std::string> Loaded() {
        std::vector<std::string> out;
        // Names come in load order, so a scene that was reloaded moves to the end.
        for (const auto& s : Scenes().loadedScenes()) out.push_back(s->name());
        return out;
    }

    SceneController* controller_ = nullptr;
    std::map<std::string, int> builds_;
};

TEST_F(SceneControllerTest, LoadsSingleOrAdditiveAndCallsBackOnceDoneFromTheSurvivingController) {
    int done = 0;
    // The inner check shows that the scene is already active when the callback runs, so a caller
    // may use it there.
    controller_->LoadScene("First", [&] {
        ++done;
        EXPECT_EQ(Active(), "First");
    });
    EXPECT_EQ(done, 0) << "loads take frames";
    Step(6);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"First"});

    controller_->LoadSceneMultiple("Second", [&] { ++done; });
    Step(6);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(Active(), "First") << "an added scene does not take over";

    controller_->LoadScene("Missing", [&] { ++done; });
    Step(6);
    EXPECT_EQ(done, 2) << "a scene not in the build never calls back";
}

TEST_F(SceneControllerTest, LoadSceneAdditiveLoadsSingleUnlessTheConfigurationIsAdditive) {
    controller_->LoadScene("First");
    Step(6);
    // In the default mode the additive call replaces First and does not join it.
    controller_->LoadSceneAdditive("Second", true);
    Step(6);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Second"});

    // Additive: switches between loaded scenes without loading anything.
    Varno::DataScripts::GameConfig::Instance().LoadSceneMode = platform::LoadSceneMode::Additive;
    controller_->LoadSceneMultiple("Third");
    Step(6);
    // No step follows: the switch between loaded scenes happens within the call.
    controller_->LoadSceneAdditive("Third", true);
    EXPECT_EQ(Active(), "Third");
    // The scene left behind stays loaded with its objects out of reach; going back brings them out
    // again, which is why both build counts stay at 1.
    EXPECT_FALSE(GameObject::Find("SecondRoot"));
    ASSERT_TRUE(GameObject::Find("ThirdRoot"));
    controller_->LoadSceneAdditive("Second", true);
    EXPECT_EQ(Active(), "Second");
    EXPECT_TRUE(GameObject::Find("SecondRoot"));
    EXPECT_FALSE(GameObject::Find("ThirdRoot"));
    EXPECT_EQ(builds_["Third"], 1);
    EXPECT_EQ(builds_["Second"], 1);
}

TEST_F(SceneControllerTest, ReloadSceneMultipleWaitsASecondThenReloadsAndActivatesTheScene) {
    controller_->LoadScene("First");
    Step(6);
    // Not loaded: only loaded.
    controller_->ReloadSceneMultiple("Second");
    // 55 frames are about 0.92 s; the 15 that follow bring it to about 1.17 s, enough for the wait
    // and the load.
    Step(55);
    EXPECT_EQ(builds_["Second"], 0) << "1 s of game time first";
    Step(15);
    EXPECT_EQ(builds_["Second"], 1);
    EXPECT_EQ(Active(), "Second");
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"First", "Second"}));

    // Loaded: unloaded, then loaded afresh.
    controller_->ReloadSceneMultiple("First");
    // 1.25 s covers the wait, the unload and the fresh load, which puts First behind Second in the
    // list.
    Step(75);
    EXPECT_EQ(builds_["First"], 2);
    EXPECT_EQ(Active(), "First");
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Second", "First"}));
}

TEST_F(SceneControllerTest, BeginLoadingOpensTheNamedOrTheNextSceneAfterItsDelay) {
    struct Case {
        const char* from;
        const char* named;
        const char* expected;
    };
    // Build order: First, Second, Third; past the last it wraps to the first.
    const Case cases[] = {{"First", "", "Second"}, {"Third", "", "First"}, {"First", "Third", "Third"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " → " << c.expected);
        Scenes().LoadScene(c.from);
        auto* begin = Make("BeginLoading")->AddComponent<BeginLoading>();
        begin->nextSceneName = c.named;
        begin->delayBeforeLoad = 0.5f;
        // 25 frames are about 0.42 s, short of the 0.5 s delay; 40 in total are about 0.67 s, past
        // it.
        Step(25);
        EXPECT_EQ(Active(), c.from) << "waits its delay";
        Step(15);
        EXPECT_EQ(Active(), c.expected);
    }
}

}  // namespace
