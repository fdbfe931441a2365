/*
 * Drives the loading screen frame by frame and checks its bar, its labels and the moment the play
 * scene takes over. SetUp registers the app's scenes with a play-scene builder that counts its
 * runs, and the tests tell from that count and from the active scene how far the flow has come.
 * Whether and when Brevik is initialized decides the path: without it the bar stops at 0.8 and the
 * play scene is held back. Times are counted in frames, 60 to the second.
 */
#include "_Varno/Controller/LoadingController.h"

#include <string>
#include <vector>

#include "_Varno/AppFixture.h"
#include "_Varno/Controller/AppScenes.h"
#include "_Varno/Controller/SceneController.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Brevik.h"

namespace {

using platform::Brevik;
using platform::GameObject;
using platform::Ref;
using Varno::Controller::AppScenes;
using Varno::Controller::LoadingController;

class LoadingControllerTest : public Varno::testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Runs on each build of the play scene, so a second load shows up as a second count.
        AppScenes::Register(world().scenes(), [this](platform::Scene&) {
            ++playBuilds_;
            AppScenes::AddAppControllers();
        });
    }
    // The pointer is good only while the Loading scene lives; a test that runs past the switch to
    // the play scene must hold it in a Ref or stop using it.
    LoadingController* LoadLoading() {
        world().scenes().LoadScene("Loading");
        return GameObject::FindObjectOfType<LoadingController>();
    }
    std::string ActiveScene() { return world().scenes().GetActiveScene()->name(); }
    /// Steps until the active scene is `name`; the frames it took, or -1 after `limit` frames.
    int StepUntilActive(const std::string& name, int limit) {
        // Counting starts at 1, so a result above 0 means the scene was reached, and -1 fails such
        // a check.
        for (int f = 1; f <= limit; ++f) {
            Step();
            if (ActiveScene() == name) return f;
        }
        return -1;
    }

    int playBuilds_ = 0;
};

TEST_F(LoadingControllerTest, PercentLabelShowsTheFillAsAWholeNumberWithHalvesToEven) {
    LoadingController* loading = LoadLoading();
    ASSERT_NE(loading, nullptr);
    // The eighths are exact in binary, so they give true halves: 12.5 goes down to 12, 37.5 up to
    // 38 and 62.5 down to 62.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0%"}, {0.125f, "12%"}, {0.375f, "38%"}, {0.625f, "62%"}, {0.8f, "80%"}, {1.0f, "100%"},
    };
    for (const auto& [fill, text] : cases) {
        loading->progressBar->setFillAmount(fill);
        loading->RefreshPercent();
        EXPECT_EQ(loading->txtPercent->text(), text) << fill;
    }
    loading->txtPercent = nullptr;
    loading->RefreshPercent();  // no label: skipped
}

TEST_F(LoadingControllerTest, LoadingLabelCyclesOnceASecond) {
    LoadingController* loading = LoadLoading();
    Step();  // its first frame: the cycle starts
    // Seconds after the start → label.
    const std::pair<float, const char*> cases[] = {
        {0.0f, ".Loading"}, {1.0f, "..Loading"}, {2.0f, "...Loading"}, {3.0f, ".Loading"}, {3.5f, ".Loading"},
    };
    int at = 0;
    for (const auto& [seconds, text] : cases) {
        // The rows become frames 1, 61, 121, 181 and 211; stepping by the difference from the last
        // one keeps the times counted from the start.
        const int frame = static_cast<int>(seconds * 60) + 1;  // just past that moment
        Step(frame - at);
        at = frame;
        EXPECT_EQ(loading->txtLoading->text(), text) << seconds << " s";
    }
}

TEST_F(LoadingControllerTest, PlaySceneAppearsAsTheBarFillsOnceTheSdkHasReported) {
    Brevik::Initialize();  // finishes 0.5 s of real time from now
    // A Ref turns false when the controller is destroyed with its scene, which is what ends the
    // sampling loop below.
    Ref<LoadingController> loading(LoadLoading());
    Step();
    EXPECT_EQ(loading->txtPercent->text(), "0%");
    // The load sits at 0.9 long before the slow 3 s fill could end: the first poll that sees the
    // SDK done (0.6 s) cuts the fill short, fills to 1 over 0.5 s and lets the scene in 0.5 s later.
    std::vector<float> fills;
    std::string lastPercent;
    // The cap of 180 frames, 3 s, ends the loop if the play scene never arrives.
    while (loading && fills.size() < 180) {
        // Sampled before the step, so the last entries hold what the screen showed in its final
        // frame.
        fills.push_back(loading->progressBar->fillAmount());
        lastPercent = loading->txtPercent->text();
        Step();
    }
    ASSERT_EQ(ActiveScene(), "GamePlay");
    EXPECT_EQ(playBuilds_, 1);
    // 1.1 s at 60 frames a second is 66 frames; the upper bound leaves 9 frames for polling and
    // scene changes.
    EXPECT_GE(fills.size(), 66u) << "not before 0.6 + 0.5 s";
    EXPECT_LE(fills.size(), 75u);
    EXPECT_LT(fills[36], 0.1f) << "0.6 s in: still on the slow fill";
    EXPECT_FLOAT_EQ(fills.back(), 1.0f);
    EXPECT_EQ(lastPercent, "100%");
    for (size_t i = 1; i < fills.size(); ++i) EXPECT_GE(fills[i], fills[i - 1]);
}

TEST_F(LoadingControllerTest, WithoutTheSdkTheBarRestsAtFourFifthsAndThePlaySceneWaits) {
    LoadingController* loading = LoadLoading();
    // 8 s is well past the 3 s slow fill, so the bar has come to rest.
    Step(60 * 8);
    EXPECT_EQ(ActiveScene(), "Loading");
    EXPECT_FLOAT_EQ(loading->progressBar->fillAmount(), 0.8f);
    EXPECT_EQ(loading->txtPercent->text(), "80%");
    EXPECT_EQ(playBuilds_, 0);

    Brevik::Initialize();
    // The three half seconds come to about 90 frames, midway between the two bounds.
    const int frames = StepUntilActive("GamePlay", 240);
    EXPECT_GT(frames, 60) << "the SDK's 0.5 s, then the 0.5 s fill and the 0.5 s wait";
    EXPECT_LT(frames, 120);
}

TEST_F(LoadingControllerTest, SdkThatFinishedEarlierAnswersTheSubscriptionAtOnce) {
    Brevik::Initialize();
    // One second, twice what the SDK needs, so it is done before the controller exists to
    // subscribe.
    Step(60);
    ASSERT_TRUE(Brevik::IsInitialized());
    LoadingController* loading = LoadLoading();
    Step();
    EXPECT_TRUE(loading->isBrevixDone());
    EXPECT_TRUE(log_.Contains("--> BrevixInitDone"));
    EXPECT_GT(StepUntilActive("GamePlay", 120), 0);
}

TEST_F(LoadingControllerTest, AdditiveFlowGoesThroughTheHomeSceneAndEndsWithThePlaySceneAlone) {
    // Set before the Loading scene is loaded, so that the whole flow runs in additive mode.
    Varno::DataScripts::GameConfig::Instance().LoadSceneMode = platform::LoadSceneMode::Additive;
    LoadLoading();
    bool sawHomeActive = false;
    for (int f = 0; f < 240 && playBuilds_ < 2; ++f) {
        Step();
        sawHomeActive = sawHomeActive || ActiveScene() == "HomeScene";
    }
    // The second build is counted while the scene is still being made; a few more frames let the
    // change of scenes finish before they are counted.
    Step(5);
    EXPECT_TRUE(sawHomeActive);
    EXPECT_EQ(playBuilds_, 2) << "added once, then loaded again on its own";
    ASSERT_EQ(world().scenes().sceneCount(), 1);
    EXPECT_EQ(ActiveScene(), "GamePlay");
}

TEST_F(LoadingControllerTest, AppFromItsFirstSceneStartsTheSdkAndReachesThePlayScene) {
    world().scenes().LoadScene(0);
    EXPECT_EQ(ActiveScene(), AppScenes::kSdkScene);
    EXPECT_TRUE(Brevik::IsInitializing());
    EXPECT_GT(StepUntilActive("Loading", 30), 0);
    EXPECT_GT(StepUntilActive("GamePlay", 240), 0);
    EXPECT_EQ(playBuilds_, 1);
    EXPECT_NE(Varno::Controller::SceneController::Instance(), nullptr) << "the app controllers survive";
}

}  // namespace
