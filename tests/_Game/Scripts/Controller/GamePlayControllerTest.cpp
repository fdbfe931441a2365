/*
 * Checks a play from the level start to its single ending, and the controller's fitting of level
 * and background. Most play tests write a level list, load the scene for a saved level number and
 * attach listeners before the first Step, because that frame starts the level and already counts
 * down. They then compare the raised events, the ending and the journal entries. The fitting tests
 * use a controller on an inactive object instead and call its methods directly, so no level start
 * interferes.
 */
#include "_Game/Scripts/Controller/GamePlayController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "_Game/PlayFixture.h"
#include "_Game/Scripts/Component/CheckPoint.h"
#include "_Game/Scripts/Component/TimerUI.h"
#include "_Game/Scripts/Grid/Board.h"
#include "_Game/Scripts/Grid/BoardController.h"
#include "_Game/Scripts/Train.h"
#include "_Game/Scripts/TrainHead.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game::Scripts::Controller {
namespace {

using namespace platform;
using Ending = GamePlayController::Ending;

class GamePlayControllerTest : public Game::testing::PlayFixture {};

TEST_F(GamePlayControllerTest, TheLevelStartSetsUpThePlayAndReportsIt) {
    Levels({Level(2), Level(1.5f, 20), Level(3)});
    // Load wakes the scene without running a frame, so listeners added between here and Step still
    // hear the values raised by the level start.
    GamePlayController& gp = Load(2);
    std::vector<float> timer;
    std::vector<std::pair<float, float>> counts;
    gp.OnChangedTimer.AddListener([&](float t) { timer.push_back(t); });
    gp.ChangeCountBody.AddListener([&](float c, float m) { counts.emplace_back(c, m); });
    Step();

    // 1.5 minutes; the start raises the full time, the first frame's countdown follows.
    ASSERT_GE(timer.size(), 2u);
    EXPECT_FLOAT_EQ(timer[0], 90);
    EXPECT_NEAR(timer[1], 90 - 1.0f / 60, 1e-4);
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(counts[0], std::make_pair(0.0f, 20.0f));
    EXPECT_FLOAT_EQ(gp.CountBodyMax(), 20);
    EXPECT_EQ(Events(), (std::vector<std::string>{"level_start_2", "OnGameStarted"}));

    auto* level = RuleController::GridGlobal::Instance();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->gameObject().name(), "test-2");
    EXPECT_TRUE(level->transform().IsChildOf(*gp.parentTrain));
    EXPECT_FALSE(gp.TutorialPlay()->gameObject().activeSelf());  // the hint is for level 1 only

    // The camera fits the grid's width; the play area follows the camera's size.
    const float s = Camera::main()->orthographicSize();
    // The area's z shrinks as the camera's size grows: at twice baseSize it lies at half of baseZ.
    EXPECT_NEAR(gp.areaCollider->transform().position().z, gp.baseZ / (s / gp.baseSize), 1e-4);
    EXPECT_FALSE(gp.IsEndGame());
}

TEST_F(GamePlayControllerTest, LevelOneKeepsTheHintObjectAndWithoutATargetTheHandStaysHidden) {
    // This level has no boards and so no checkpoint to aim at; the hint object stays active but
    // its hand has nothing to show.
    Levels({Level(2)});
    GamePlayController& gp = Load(1);
    Step(30);
    EXPECT_TRUE(gp.TutorialPlay()->gameObject().activeSelf());
    EXPECT_FALSE(gp.TutorialPlay()->objDrag->gameObject().activeSelf());
}

TEST_F(GamePlayControllerTest, LevelOneAimsTheHintFromTheFirstHeadAtTheLastBoardsFirstCheckpoint) {
    // Two boards with checkpoints, a board without between them: the later board's first one wins.
    Levels({R"({ "ConfigTime": 2, "map": [ "# . # . #", "= A = B =" ],
                 "trains": [ { "id": "A", "color": "Blue", "facing": "Right" },
                             { "id": "B", "color": "Red", "facing": "Right" } ],
                 "boards": [ { "smallCells": 1, "checkpoints": [[0, 0]] }, { "smallCells": 1 },
                             { "smallCells": 1, "checkpoints": [[4, 0], [2, 0]] } ] })"});
    GamePlayController& gp = Load(1);
    Step();
    auto* level = Scripts::RuleController::GridGlobal::Instance();
    ASSERT_NE(level, nullptr);
    const auto& boards = level->Board()->Boards();
    EXPECT_EQ(gp.TutorialPlay()->posOrigin.get(), &level->Trains()[0]->Head()->transform());
    // The search goes on past the first board that has a checkpoint, and the board without any in
    // between does not end it.
    EXPECT_EQ(gp.TutorialPlay()->posTarget.get(), &boards[2]->CheckPoints()[0]->transform());
    EXPECT_TRUE(gp.TutorialPlay()->objDrag->gameObject().activeSelf());
}

TEST_F(GamePlayControllerTest, TheHintsFirstPressIsOnTheFirstTrainsHead) {
    // The hint reads the head at the level start, before the train's own first frame.
    struct Case {
        const char* rails;
        const char* facing;
        Int2 head;
    };
    // The cases cover a head with rails on both sides, one facing the other way and one on the
    // grid's edge with no cell behind it.
    for (const Case& c : {Case{"= A = = =", "Right", {1, 0}}, Case{"= = = A =", "Left", {3, 0}},
                          Case{"A = = = =", "Right", {0, 0}}}) {
        SCOPED_TRACE(c.rails);
        TearDown();
        SetUp();
        Levels({std::string(R"({ "ConfigTime": 2, "map": [ "# . . . .", ")") + c.rails + R"(" ],
                     "trains": [ { "id": "A", "color": "Blue", "facing": ")" + c.facing + R"(" } ],
                     "boards": [ { "smallCells": 1, "checkpoints": [[0, 0]] } ] })"});
        GamePlayController& gp = Load(1);
        Step();
        TutorialGame::TutorialPlay* hint = gp.TutorialPlay();
        const auto* hand = hint->objDrag->gameObject().GetComponent<RectTransform>();
        ASSERT_NE(hand, nullptr);
        const Vec3 cell = RuleController::GridGlobal::Instance()->GetWorldCenterOfCell(c.head);
        // The expected place goes through the hint's own conversion, so the test does not depend
        // on the canvas size. One frame only has run, so the hand is still at its first press.
        const Vec2 expected = hint->WorldToAnchored(cell);
        EXPECT_NEAR(hand->anchoredPosition().x, expected.x, 1e-3);
        EXPECT_NEAR(hand->anchoredPosition().y, expected.y, 1e-3);
    }
}

TEST_F(GamePlayControllerTest, TheCountdownEndsThePlayOnceAndThenStops) {
    // 0.05 minutes: three seconds, in quarter-second frames that add up exactly.
    Levels({Level(0.05f)});
    GamePlayController& gp = Load(1);
    std::vector<float> timer;
    gp.OnChangedTimer.AddListener([&](float t) { timer.push_back(t); });
    // Eleven frames take 2.75 s off the three seconds and the twelfth takes the last quarter.
    // Other frame lengths could leave a rounding remainder and shift the end by a frame.
    Step(11, 0.25f);  // the level starts in the first frame, which counts down already
    EXPECT_FALSE(gp.IsEndGame());
    Step(1, 0.25f);
    EXPECT_TRUE(gp.IsEndGame());
    EXPECT_EQ(gp.ending(), Ending::TimeUp);
    EXPECT_EQ(timer.back(), 0);  // the frame of the time-up still reports
    const size_t reported = timer.size();
    Step(60);
    EXPECT_EQ(timer.size(), reported);
    EXPECT_FLOAT_EQ(gp.Timer(), 0);

    // Endings requested after the time-up must neither change the ending nor add to the four
    // entries: two from the start and two from the finish.
    gp.OnWin();
    gp.OnLoseTrainFull();
    ASSERT_EQ(journal_->entries().size(), 4u);
    EXPECT_EQ(journal_->entries()[2].name, "level_complete_1");
    // The reported time starts in the first frame, where the level starts, and ends in the
    // twelfth: 11 * 0.25 = 2.75 s, reported as 3.
    EXPECT_EQ(journal_->entries()[2].params["time_s"], 3);
    EXPECT_EQ(journal_->entries()[2].params["result"], "lose");
    EXPECT_EQ(gp.ending(), Ending::TimeUp);
}

TEST_F(GamePlayControllerTest, ALevelOfNMinutesEndsOnFrameNTimes3600At60Fps) {
    struct Case {
        float minutes;
        int lastFrame;
        const char* atStart;
        const char* afterOneFrame;
    };
    // Counting down in float, these ended on frames 3601, 1801 and 901.
    for (const Case& c : {Case{1, 3600, "01:00", "00:59"}, Case{0.5f, 1800, "00:30", "00:29"},
                          Case{0.25f, 900, "00:15", "00:14"}}) {
        SCOPED_TRACE(c.minutes);
        TearDown();
        SetUp();
        Levels({Level(c.minutes)});
        GamePlayController& gp = Load(1);
        std::vector<std::string> shown;
        gp.OnChangedTimer.AddListener([&](float t) { shown.push_back(Component::TimerUI::Format(t)); });
        // One frame raises two values, the full time at the start and then the countdown. With one
        // minute these are 60 s and about 59.98 s, which is cut to 00:59.
        Step();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0], c.atStart);
        EXPECT_EQ(shown[1], c.afterOneFrame);
        // One frame has run already, so this stops one frame short of the end: 1 + 3598 = 3599 of
        // 3600 for the one-minute level.
        Step(c.lastFrame - 2);
        EXPECT_FALSE(gp.IsEndGame());
        EXPECT_NEAR(gp.Timer(), 1.0f / 60, 1e-4);  // a frame is a float, a hair over 1/60
        // Because the display cuts fractions, it reads zero throughout the last second while the
        // play still goes on.
        EXPECT_EQ(shown.back(), "00:00");
        Step();
        ASSERT_EQ(gp.ending(), Ending::TimeUp);
        // One report for each frame plus the one raised by the level start.
        EXPECT_EQ(shown.size(), static_cast<size_t>(c.lastFrame) + 1);
        EXPECT_EQ(journal_->entries()[2].params["time_s"], std::lround(c.minutes * 60));
    }
}

TEST_F(GamePlayControllerTest, WhicheverEndingComesFirstIsTheOnlyOne) {
    struct Case {
        const char* first;
        std::function<void(GamePlayController&)> end;
        Ending ending;
        const char* result;
    };
    const std::vector<Case> cases = {
        {"win", [](GamePlayController& g) { g.OnWin(); }, Ending::Win, "win"},
        {"train full", [](GamePlayController& g) { g.OnLoseTrainFull(); }, Ending::TrainFull, "lose"},
        {"time up", [](GamePlayController& g) { g.OnLoseTimeUp(); }, Ending::TimeUp, "lose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        TearDown();
        SetUp();
        Levels({Level(2)});
        // The list holds one level but the saved number is 3. The events below carry the saved
        // number, not that of the level actually played.
        GamePlayController& gp = Load(3);  // past the list: the last level is played
        Step(11, 0.25f);  // 2.5 s after the start, which rounds to 2
        c.end(gp);
        // The inner loop asks for all the endings again, including the one that has just happened,
        // so a repeat is tested as well as a change.
        for (const Case& later : cases) later.end(gp);
        Step(120);  // the win popup's wait runs out with no popup controller in the scene
        EXPECT_EQ(gp.ending(), c.ending);
        EXPECT_EQ(Events(), (std::vector<std::string>{"level_start_3", "OnGameStarted", "level_complete_3",
                                                      "OnGameFinished"}));
        EXPECT_EQ(journal_->entries()[2].params["result"], c.result);
        // The countdown test reports 2.75 s as 3, so the time is rounded and not cut; 2.5 lies
        // exactly between two numbers and goes to the even one.
        EXPECT_EQ(journal_->entries()[2].params["time_s"], 2);
        EXPECT_EQ(journal_->entries()[3].params["levelComplete"], c.ending == Ending::Win);
        const auto* fx = gp.particleSystems[0].get();
        // The effect plays once for a win, although OnWin was called twice there, and not at all
        // when OnWin came after a loss.
        EXPECT_EQ(fx->playCount(), c.ending == Ending::Win ? 1 : 0);
    }
}

TEST_F(GamePlayControllerTest, ZeroMinutesOrNoLevelAtAllLosesOnTheFirstFrame) {
    Levels({Level(0)});
    GamePlayController& gp = Load(1);
    Step();
    EXPECT_EQ(gp.ending(), Ending::TimeUp);

    TearDown();
    SetUp();
    // With an empty list no level is built and no start is reported, yet the play still ends by
    // time-up and reports its finish under the saved number. The controller from the first half
    // went with the old world, hence the second reference.
    Levels({});
    GamePlayController& empty = Load(1);
    Step();
    EXPECT_EQ(empty.ending(), Ending::TimeUp);
    EXPECT_EQ(RuleController::GridGlobal::Instance(), nullptr);
    EXPECT_EQ(Events(), (std::vector<std::string>{"level_complete_1", "OnGameFinished"}));
}

TEST_F(GamePlayControllerTest, TheBodyCounterStaysWithinItsLimitAndReportsWhatItStored) {
    Levels({Level(2, 10)});
    GamePlayController& gp = Load(1);
    Step();
    std::vector<std::pair<float, float>> heard;
    gp.ChangeCountBody.AddListener([&](float c, float m) { heard.emplace_back(c, m); });
    // Values are clamped to 0 through 10 before they are stored and reported: -3 becomes 0 and
    // 12.5 becomes 10. Setting 4 twice reports twice, so listeners must not take an event as proof
    // of a change.
    for (float set : {-3.0f, 4.0f, 4.0f, 12.5f}) gp.SetCurrentCountBody(set);
    EXPECT_EQ(heard, (std::vector<std::pair<float, float>>{{0, 10}, {4, 10}, {4, 10}, {10, 10}}));
}

TEST_F(GamePlayControllerTest, DisablingTheControllerEndsEveryTween) {
    Levels({Level(2)});
    GamePlayController& gp = Load(1);
    Step();
    GameObject* other = Make("Other");
    // The tween belongs to an object unrelated to the controller, which shows that disabling the
    // controller ends tweens everywhere. The target keeps the scale it had and does not jump to 2.
    Tweens::Scale(other->transform(), 2.0f, 5);
    ASSERT_GT(Tweens::Count(), 0u);
    gp.gameObject().SetActive(false);
    EXPECT_EQ(Tweens::Count(), 0u);
    EXPECT_EQ(other->transform().localScale(), Vec3::one());  // not completed
}

/// The fit and the background, on a controller of their own (no level start).
class GamePlayFitTest : public Game::testing::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        GameObject* host = Make("Controller");
        // The component is added to an inactive object, so the tests can fill in its references
        // and call its methods without a level being started.
        host->SetActive(false);  // no level start
        gp_ = host->AddComponent<GamePlayController>();
        gp_->parentTrain = &Make("ParentTrain")->transform();
        area_ = Make("Area");
        area_->transform().setPosition(Vec3(0, 0, -2));
        area_->transform().setLocalScale(Vec3(1, 1, 2));
        auto* box = area_->AddComponent<BoxCollider>();
        // The scale applies to the collider's centre and size: the centre lies at -2 + 2 * 0.5 =
        // -1 and the half depth is 2 * 5 / 2 = 5.
        box->setCenter(Vec3(0, 0, 0.5f));
        box->setSize(Vec3(10, 1, 5));  // world z from -6 to 4
        gp_->areaCollider = box;
        gp_->targetRenderer = Make("Background")->AddComponent<MeshRenderer>();
    }
    /// A level of drawn boxes from z = lo to z = hi (one of them inactive) under the parent.
    GameObject* LevelSpanning(float lo, float hi) {
        // The parts have bounds of no size, so the level reaches exactly from lo to hi. Their
        // positions are set in world space after parenting, so an offset of the parent does not
        // shift them. The part at hi is inactive, and the expected offsets come out only if
        // inactive renderers are measured too.
        GameObject* level = Make("Level", gp_->parentTrain.get());
        for (float z : {lo, hi}) {
            GameObject* part = Make("Part", &level->transform());
            part->transform().setPosition(Vec3(3, 0, z));
            part->AddComponent<MeshRenderer>()->setLocalBounds(Bounds(Vec3::zero(), Vec3::zero()));
            if (z == hi) part->SetActive(false);
        }
        return level;
    }

    GamePlayController* gp_ = nullptr;
    GameObject* area_ = nullptr;
};

TEST_F(GamePlayFitTest, ClampLevelInsideMovesTheLevelIntoThePlayAreaAlongZ) {
    struct Case {
        float lo, hi, offset;
    };
    // The area runs from -6 to 4. A level from -9 to -1 sticks out by 3 at the low end and moves
    // by +3; one from 0 to 7 moves by -3. If both ends stick out the two corrections are added, so
    // -9 to 5 gives 3 - 1 = 2.
    for (const Case& c : {Case{-5, 3, 0}, Case{-9, -1, 3}, Case{0, 7, -3},
                          // Taller than the area: moved by (areaMin - minZ) - (maxZ - areaMax).
                          Case{-8, 8, 2 - 4}, Case{-10, 8, 4 - 4}, Case{-9, 5, 3 - 1}}) {
        SCOPED_TRACE(std::to_string(c.lo) + ".." + std::to_string(c.hi));
        // Each case moves the parent, so it goes back to its starting place first. The x of 1 must
        // survive, since only z may change.
        gp_->parentTrain->setPosition(Vec3(1, 0, 0));
        GameObject* level = LevelSpanning(c.lo, c.hi);
        log_.Clear();
        gp_->ClampLevelInside(level);
        EXPECT_NEAR(gp_->parentTrain->position().z, c.offset, 1e-4);
        EXPECT_FLOAT_EQ(gp_->parentTrain->position().x, 1);
        // The message appears even for an offset of zero, as in the first case.
        EXPECT_TRUE(log_.Contains("✅ Level adjusted: offset=" + Vec3(0, 0, c.offset).ToString(), LogLevel::Info));
        GameObject::DestroyImmediate(level);
    }
}

TEST_F(GamePlayFitTest, ClampLevelInsideWithoutAreaOrLevelOrAnythingDrawn) {
    gp_->ClampLevelInside(nullptr);
    EXPECT_TRUE(log_.Contains("Thiếu ParentLevel hoặc BoxCollider!", LogLevel::Error));
    GameObject* bare = Make("Bare", gp_->parentTrain.get());
    gp_->areaCollider = nullptr;
    // The log is cleared before the next call so that the count covers that call alone.
    log_.Clear();
    gp_->ClampLevelInside(bare);
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);
    gp_->areaCollider = area_->GetComponent<BoxCollider>();
    log_.Clear();
    gp_->ClampLevelInside(bare);  // nothing drawn: nothing moves, nothing is said
    EXPECT_TRUE(log_.lines().empty());
    EXPECT_EQ(gp_->parentTrain->position(), Vec3::zero());
}

TEST_F(GamePlayFitTest, TheBackgroundFollowsTheLevelBand) {
    // The config is one shared instance. The fixture unloads it before and after each test, so the
    // values set here do not reach other tests.
    auto& config = Varno::DataScripts::GameConfig::Instance();
    config.Materials = {"bg/a", "bg/b", "bg/c"};
    config.LevelChangeMarterial = 3;
    struct Case {
        int level;
        const char* material;
    };
    // Three levels share a material and the list starts over at its end: level 10 is in band (10 -
    // 1) / 3 = 3, which wraps to the first of three. Levels below 1 also get the first.
    for (const Case& c : {Case{1, "bg/a"}, Case{3, "bg/a"}, Case{4, "bg/b"}, Case{6, "bg/b"}, Case{7, "bg/c"},
                          Case{9, "bg/c"}, Case{10, "bg/a"}, Case{12, "bg/a"}, Case{0, "bg/a"}, Case{-5, "bg/a"}}) {
        SCOPED_TRACE(c.level);
        gp_->UpdateMaterialByLevel(c.level);
        ASSERT_NE(gp_->targetRenderer->material(), nullptr);
        EXPECT_EQ(gp_->targetRenderer->material()->name(), c.material);
    }
    // One shared material per name.
    gp_->UpdateMaterialByLevel(1);
    auto first = gp_->targetRenderer->material();
    gp_->UpdateMaterialByLevel(2);
    EXPECT_EQ(gp_->targetRenderer->material(), first);

    // A band length of zero cannot be divided by, and the first material is used for whatever
    // level is asked.
    config.LevelChangeMarterial = 0;
    gp_->UpdateMaterialByLevel(8);
    EXPECT_EQ(gp_->targetRenderer->material()->name(), "bg/a");
    config.Materials.clear();
    gp_->UpdateMaterialByLevel(5);
    EXPECT_EQ(gp_->targetRenderer->material()->name(), "bg/a");  // an empty list changes nothing
}

}  // namespace
}  // namespace Game::Scripts::Controller
