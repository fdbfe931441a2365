/*
 * Drives a real GameWindow through SDL's event queue and checks what the world's components are
 * told in return. The fixture chooses SDL's drivers and puts a QuitProbe in the world. Each test
 * then opens a window, queues its events and calls Run with a frame limit, so a run ends even when
 * no event stops it. The queue refuses events until SDL's event subsystem is running, which is why
 * events are pushed after Open. The quit and pause suites run one test body over tables of cases.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/WorldFixture.h"
#include "platform/render/Screen.h"
#include "platform/sdl/GameWindow.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

using testing::WorldFixture;

/// Counts frames and the quit notice, as the game's controller saves on it.
class QuitProbe : public Component {
public:
    void Update() override { ++frames; }
    void OnApplicationQuit() override { ++quits; }
    int frames = 0, quits = 0;
};

/// A real window on SDL's dummy display (it draws into memory), so no screen is needed.
class GameWindowTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // SDL reads these variables when its video and audio subsystems start, so they are set
        // before any test opens a window. The final 1 overwrites a value already in the
        // environment.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // No GL drivers loaded for nothing (they would also leave leaks behind in the sanitizer run).
        SDL_setenv("SDL_RENDER_DRIVER", "software", 1);
        probe_ = Make("Controller")->AddComponent<QuitProbe>();
    }
    void TearDown() override {
        // The resolution is static and Run changes it to the window's size, so without this reset
        // the next test would start with the last window's pixels.
        Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
        WorldFixture::TearDown();
    }
    // SDL_Event is a union, zeroed here, so the key written for an SDL_QUIT event does no harm.
    // SDL_PushEvent copies the event into the queue, so the local may go out of scope.
    static void Push(Uint32 type, SDL_Keycode key = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }

    QuitProbe* probe_ = nullptr;
};

TEST_F(GameWindowTest, RunsItsFramesAtTheWindowsSizeAndSendsTheQuitNotice) {
    GameWindow window;
    std::string error;
    ASSERT_TRUE(window.Open(300, 200, error)) << error;
    // No event is queued, so the run ends at its limit of 3 frames; the quit notice is expected on
    // that way out as well.
    window.Run(world(), 3);
    EXPECT_EQ(probe_->frames, 3);
    EXPECT_EQ(Screen::width(), 300) << "cameras and canvases see the window's pixels";
    EXPECT_EQ(Screen::height(), 200);
    EXPECT_EQ(probe_->quits, 1);
    EXPECT_TRUE(world().isQuitting());
}

struct QuitCase {
    const char* what;
    Uint32 type;
    SDL_Keycode key;
    bool editing;
    // Updates seen during a Run limited to 5 frames: 0 when the event ends the run before its
    // first update, 5 when the run goes on to its limit.
    int framesBeforeQuit;
};

class GameWindowQuitTest : public GameWindowTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(GameWindowQuitTest, EscapeOrClosingQuitsButEscapeFirstEndsAnEdit) {
    const QuitCase& c = GetParam();
    auto* canvas = Make("Canvas")->AddComponent<Canvas>();
    GameObject* o = Make("Name", &canvas->transform());
    o->AddComponent<RectTransform>();
    auto* field = o->AddComponent<InputField>();
    Step();
    if (c.editing) field->ActivateInputField();
    GameWindow window;
    std::string error;
    ASSERT_TRUE(window.Open(100, 100, error)) << error;
    // Frames the probe counted during the Step above are taken off, leaving those of Run alone.
    int before = probe_->frames;
    Push(c.type, c.key);
    window.Run(world(), 5);
    EXPECT_EQ(probe_->frames - before, c.framesBeforeQuit);
    // One notice in every case: the edited field's case gets it at the frame limit, the others
    // from their event.
    EXPECT_EQ(probe_->quits, 1);
    if (c.editing) {
        EXPECT_FALSE(field->isFocused()) << "the field took the escape";
    }
}

/// The pause notices, in order (true pauses, false resumes).
class PauseProbe : public Component {
public:
    void OnApplicationPause(bool paused) override { notices.push_back(paused); }
    std::vector<bool> notices;
};

struct PauseCase {
    // Also becomes the test's name through the suite's name function, so it must be unique and
    // hold only letters, digits and underscores.
    const char* what;
    /// Each a window event (SDL_WINDOWEVENT_…) or, above it, an app event type (SDL_APP_…).
    std::vector<Uint32> events;
    // The whole expected list: {true} alone means the game is still paused when the run ends.
    std::vector<bool> notices;
};

class GameWindowPauseTest : public GameWindowTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(GameWindowPauseTest, OutOfSightPausesOnceAndTheReturnResumes) {
    auto* probe = Make("Saver")->AddComponent<PauseProbe>();
    GameWindow window;
    std::string error;
    ASSERT_TRUE(window.Open(100, 100, error)) << error;
    for (Uint32 event : GetParam().events) {
        SDL_Event e{};
        // SDL_QUIT is 256 and window event ids fit in a byte. SDL_WINDOWEVENT_MINIMIZED (7) is
        // therefore wrapped in an SDL_WINDOWEVENT, while SDL_APP_WILLENTERBACKGROUND (259) is sent
        // as its own type.
        if (event < SDL_QUIT) {  // the window events come before every event type
            e.type = SDL_WINDOWEVENT;
            e.window.event = static_cast<Uint8>(event);
        } else {
            e.type = event;
        }
        SDL_PushEvent(&e);
    }
    window.Run(world(), 2);
    // Comparing complete lists also catches a repeated pause, such as one for the lost focus and
    // another for the minimising.
    EXPECT_EQ(probe->notices, GetParam().notices);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, GameWindowPauseTest,
    ::testing::Values(
        PauseCase{"Minimised", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, {true, false}},
        PauseCase{"FocusLost", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, {true, false}},
        PauseCase{"Background",
                  {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND, SDL_APP_WILLENTERFOREGROUND,
                   SDL_APP_DIDENTERFOREGROUND},
                  {true, false}},
        // Minimising takes the focus too; the game resumes once it has both back.
        PauseCase{"MinimisedAndUnfocused",
                  {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                   SDL_WINDOWEVENT_FOCUS_GAINED},
                  {true, false}},
        PauseCase{"StillMinimised", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED}, {true}},
        PauseCase{"OtherWindowEvents", {SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_EXPOSED}, {}}),
    [](const ::testing::TestParamInfo<PauseCase>& info) { return info.param.what; });

// The first two cases quit at once. In the third the escape is used up by the field, so the run
// lasts all 5 frames.
INSTANTIATE_TEST_SUITE_P(Ways, GameWindowQuitTest,
                         ::testing::Values(QuitCase{"WindowClosed", SDL_QUIT, 0, false, 0},
                                           QuitCase{"Escape", SDL_KEYDOWN, SDLK_ESCAPE, false, 0},
                                           QuitCase{"EscapeWhileAFieldIsEdited", SDL_KEYDOWN, SDLK_ESCAPE, true, 5}),
                         [](const ::testing::TestParamInfo<QuitCase>& info) { return info.param.what; });

}  // namespace
}  // namespace platform
