/*
 * Checks the small HUD widgets first on bare objects and then inside the play scene. The bare
 * tests put a widget together by hand, step the world and read back its text, scale or rotation; a
 * default frame lasts 1/60 s, so the frame counts stand for durations. The play-scene tests take
 * their values from the game-play controller, which raises events that the timer and the body
 * counter show. There the levels have to be written before the scene is loaded, and the first Step
 * after loading starts the level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Game/PlayFixture.h"
#include "_Game/Scripts/Component/CheckPoint.h"
#include "_Game/Scripts/Component/CountBlock.h"
#include "_Game/Scripts/Component/CountBodyUI.h"
#include "_Game/Scripts/Component/FollowCamera.h"
#include "_Game/Scripts/Component/FxTextFly.h"
#include "_Game/Scripts/Component/LockAtCamera.h"
#include "_Game/Scripts/Component/TimerUI.h"
#include "_Varno/DebugLevel/DebugLevel.h"
#include "platform/ExpectVec.h"
#include "platform/WorldFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Prefab.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace Game::Scripts::Component {
namespace {

using namespace platform;

TEST(TimerUITest, ShowsWholeMinutesAndSecondsTwoDigitsEach) {
    // Fractions of a second are cut, not rounded: 125.7 counts as 125 seconds, which is 2 * 60 +
    // 5, and 59.99 stays at 00:59. Minutes do not carry into hours, so 6000 s reads 100:00 and two
    // digits are only the least width.
    const std::vector<std::pair<float, const char*>> cases = {
        {125.7f, "02:05"}, {0, "00:00"}, {59.99f, "00:59"}, {60, "01:00"}, {3599.9f, "59:59"}, {6000, "100:00"},
    };
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(TimerUI::Format(seconds), shown) << seconds;
}

class HudWidgetsTest : public platform::testing::WorldFixture {
protected:
    /// A widget's object with a text below it, as the HUD authors them.
    template <class T>
    T* WithText(const char* name) {
        GameObject* o = Make(name);
        // The object stays inactive while it is put together, so the widget first becomes active
        // with its text child already below it.
        o->SetActive(false);
        Make("Text", &o->transform())->AddComponent<Text>()->setText("authored");
        T* widget = o->AddComponent<T>();
        o->SetActive(true);
        return widget;
    }
    Camera* MakeCamera(Quat rotation) {
        GameObject* o = Make("Main Camera");
        o->setTag(Camera::kMainCameraTag);
        o->transform().setRotation(rotation);
        return o->AddComponent<Camera>();
    }
};

TEST_F(HudWidgetsTest, CountBodyShowsFullInItsColourAtTheLimitElseCurrentOverMax) {
    auto* ui = WithText<CountBodyUI>("CountBody");
    ui->colorNormal = Color::white();
    ui->colorFull = Color::red();
    struct Case {
        float current, max;
        const char* text;
        bool full;
    };
    // Full depends only on current having reached max, so 0 of 0 is full too. Whole numbers appear
    // without decimals, while 2.5 keeps its fraction.
    const std::vector<Case> cases = {
        {48, 48, "Full", true}, {47, 48, "47/48", false}, {3, 48, "3/48", false},
        {2.5f, 10, "2.5/10", false}, {0, 0, "Full", true},
    };
    for (const Case& c : cases) {
        ui->UpdateCountBody(c.current, c.max);
        EXPECT_EQ(ui->txtCountBody->text(), c.text);
        EXPECT_EQ(ui->txtCountBody->color(), c.full ? Color::red() : Color::white()) << c.text;
    }
}

TEST_F(HudWidgetsTest, CountBlockShowsItsNumberAfterTheUpdatesOnlyWhileUpdating) {
    MakeCamera(Camera::TopDownRotation());
    for (bool updating : {true, false}) {
        SCOPED_TRACE(updating ? "isUpdate on" : "isUpdate off");
        GameObject* o = Make("Counter");
        o->SetActive(false);
        auto* text = Make("Text", &o->transform())->AddComponent<WorldText>();
        text->setText("7");
        auto* block = o->AddComponent<CountBlock>();
        block->isUpdate = updating;
        o->SetActive(true);
        Step();
        // With isUpdate on, the next frame shows the field as it stands then, so the 5 written
        // last replaces the 3. With it off, not even the 3 passed to UpdateText shows, and the
        // authored 7 remains.
        block->UpdateText(3);
        block->_countBlock = 5;  // cells and cars write the field itself
        Step();
        EXPECT_EQ(text->text(), updating ? "5" : "7");
        EXPECT_EQ(block->TransText(), &text->transform());
        // Turned as the camera is, either way (before its first frame at least).
        platform::testing::ExpectNear(o->transform().forward(), Camera::main()->transform().forward(), 1e-5f);
    }
}

TEST_F(HudWidgetsTest, CameraFacingWidgetsFollowTheCameraAsTheySay) {
    Camera* cam = MakeCamera(Camera::TopDownRotation());
    auto* follows = Make("Follow")->AddComponent<FollowCamera>();
    auto* once = Make("Once")->AddComponent<FollowCamera>();
    // With isUpdate off the widget takes the camera's rotation in its first frame and keeps it
    // when the camera turns later.
    once->isUpdate = false;
    auto* locked = Make("Lock")->AddComponent<LockAtCamera>();
    Step();
    const Vec3 before = cam->transform().forward();
    for (platform::Component* c : std::vector<platform::Component*>{follows, once, locked})
        platform::testing::ExpectNear(c->transform().forward(), before, 1e-5f);

    cam->transform().setRotation(Quat::Euler(60, 30, 0));
    Step();
    const Vec3 after = cam->transform().forward();
    platform::testing::ExpectNear(follows->transform().forward(), after, 1e-5f);
    platform::testing::ExpectNear(locked->transform().forward(), after, 1e-5f);
    // Matching forward alone would leave the roll around the view axis open, so the up direction
    // is compared as well.
    platform::testing::ExpectNear(locked->transform().up(), cam->transform().up(), 1e-5f);
    platform::testing::ExpectNear(once->transform().forward(), before, 1e-5f);
}

TEST_F(HudWidgetsTest, CheckPointPulsesItsVisualBackAndForthForever) {
    GameObject* o = Make("CheckPoint");
    o->SetActive(false);
    auto* point = o->AddComponent<CheckPoint>();
    point->SetVisual(&Make("Visual", &o->transform())->transform());
    o->SetActive(true);
    Step();  // the pulse starts in this frame's tween pass
    // One leg of the pulse, from 1.0 down to 0.8, takes 0.7 s, or 42 frames at 60 per second; the
    // next 42 frames bring it back.
    Step(42);  // 0.7 s: at the small end
    EXPECT_NEAR(point->Visual()->localScale().x, 0.8f, 0.01f);
    Step(42);  // back at full size
    EXPECT_NEAR(point->Visual()->localScale().x, 1.0f, 0.01f);
    // Half a leg, 0.35 s, lies midway between 1.0 and 0.8, hence 0.9. The scale changes quickly
    // here, so the tolerance is wider than at the turning points.
    Step(21);
    EXPECT_NEAR(point->Visual()->localScale().x, 0.9f, 0.02f);
}

TEST_F(HudWidgetsTest, FlyingTextRisesShrinksAndGoesBackToThePoolFresh) {
    GameObject* canvas = Make("Canvas");
    canvas->AddComponent<Canvas>();
    Prefab fx("TextFly", [](GameObject& root) {
        root.AddComponent<RectTransform>();
        root.AddComponent<Text>();
        root.AddComponent<FxTextFly>();
    });
    auto* fly = ObjectPool::Instance().Spawn<FxTextFly>(fx, &canvas->transform());
    ASSERT_NE(fly, nullptr);
    fly->SetText("+5");
    EXPECT_EQ(fly->text->text(), "+5");
    // After 30 frames, 0.5 s, the rise of 100 is complete and the scale is still 1. The shrinking
    // and the return to the pool both fall within the next 17 frames.
    Step(30);
    EXPECT_NEAR(fly->rectTransform->anchoredPosition().y, 100, 0.5f);
    EXPECT_NEAR(fly->transform().localScale().x, 1, 1e-4f);
    Step(17);
    EXPECT_FALSE(fly->gameObject().activeSelf());
    EXPECT_EQ(ObjectPool::Instance().storedCount(fx), 1u);

    // The pool hands out the same object again, so the shrunken scale and the raised position of
    // its last flight must have been reset.
    auto* again = ObjectPool::Instance().Spawn<FxTextFly>(fx, &canvas->transform());
    EXPECT_EQ(again, fly);
    EXPECT_EQ(again->transform().localScale(), Vec3::one());
    EXPECT_EQ(again->rectTransform->anchoredPosition(), Vec2(0, 0));
}

/// The play scene's HUD against its game-play controller.
class PlaySceneHudTest : public Game::testing::PlayFixture {};

TEST_F(PlaySceneHudTest, TimerAndBodyCounterFollowTheControllerUntilDisabled) {
    Levels({Level(2, 48)});
    GamePlayController& gp = Load(1);
    Step();
    auto* timer = GameObject::FindObjectOfType<TimerUI>();
    auto* body = GameObject::FindObjectOfType<CountBodyUI>();
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(timer->txtTimer->text(), "01:59");
    // It heard the level start's count, whatever the trains have added since.
    EXPECT_EQ(body->txtCountBody->text(), CountBodyUI::Shortest(gp.CurrentCountBody()) + "/48");
    // The setter raises its event at once, so the text has changed without a frame in between.
    gp.SetCurrentCountBody(3);
    EXPECT_EQ(body->txtCountBody->text(), "3/48");
    gp.SetCurrentCountBody(48);
    EXPECT_EQ(body->txtCountBody->text(), "Full");

    // The two widgets are switched off in different ways, one through its object and one through
    // the component, and both must stop following. Had they gone on, two seconds of countdown
    // would have brought the timer to 01:57 and the counter would read 10/48.
    timer->gameObject().SetActive(false);
    body->SetEnabled(false);
    gp.SetCurrentCountBody(10);
    Step(120);
    EXPECT_EQ(timer->txtTimer->text(), "01:59");
    EXPECT_EQ(body->txtCountBody->text(), "Full");
}

TEST_F(PlaySceneHudTest, TheDebugLevelPanelShowsOnlyWhenDebuggingAndJumpsToTheTypedLevel) {
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debugging" : "not debugging");
        // The framework has already called SetUp once and will call TearDown at the end, so
        // tearing down first keeps the calls paired and gives each pass a new world, save and
        // journal.
        TearDown();
        SetUp();
        Levels({Level(2), Level(2), Level(2)});
        // Set after SetUp, which unloads the config, and before Load, so that the panel finds the
        // flag when the scene wakes.
        Varno::DataScripts::GameConfig::Instance().EnableDebug = debug;
        Load(1);
        Step();
        auto* panel = GameObject::FindObjectOfType<Varno::DebugLevel::DebugLevel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->objDebug->activeSelf(), debug);
        if (!debug) continue;
        // The spaces around the number must not keep it from being read as level 3.
        panel->inputLevel->setText(" 3 ");
        // The reference turns false once the old controller is destroyed, which is how the loop
        // below sees that the scene was replaced. The further Step after the loop gives the new
        // scene the frame in which its level starts.
        Ref<GamePlayController> first(GamePlayController::Instance());
        panel->btnNextStage->Press();
        for (int i = 0; i < 10 && first; ++i) Step();
        Step();
        EXPECT_FALSE(first);
        EXPECT_EQ(Varno::Data::DataManager::Instance().UserData().CurrentLevel(), 3);
        EXPECT_EQ(Events().back(), "OnGameStarted");
        EXPECT_EQ(Events()[Events().size() - 2], "level_start_3");
    }
}

}  // namespace
}  // namespace Game::Scripts::Component
