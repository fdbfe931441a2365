/*
 * Owns the SDL window and renderer and drives the world in a paced loop. A pass drains the events,
 * passes on the window's size, steps the world by the real time elapsed, then draws, presents and
 * sleeps until the next deadline. Open must have returned true before Run, which uses the window
 * and renderer unchecked. The pause flags live in the object and change as events pass through
 * FollowPause.
 */
#include "platform/sdl/GameWindow.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/render/Screen.h"
#include "platform/sdl/FramePainter.h"
#include "platform/sdl/Presentation.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlMixer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"

namespace platform {
namespace {

bool EditingText(World& world) {
    auto* events = world.findSystem<EventSystem>();
    GameObject* selected = events ? events->selectedGameObject() : nullptr;
    auto* field = selected ? selected->GetComponent<InputField>() : nullptr;
    return field && field->isFocused();
}

}  // namespace

// Open can stop halfway, so each part is tested. The renderer goes before the window it draws
// into, and the video subsystem last.
GameWindow::~GameWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::Open(int width, int height, std::string& error) {
    // SDL reads this hint when a renderer is created, so it has to be set before that; Run keeps
    // the pace by sleeping instead.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    // A Wayland session names its display; probing for one without it only prints library noise.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display (") + SDL_GetError() + "); run with --headless, or under xvfb-run";
        return false;
    }
    // Set before the later checks, so the destructor shuts the subsystem down even when one of
    // them makes Open fail.
    video_ = true;
    // With no real display SDL falls back to drawing into memory; only take that when asked for by name.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        error = "no display (SDL found none to open a window on); run with --headless, or under xvfb-run";
        return false;
    }
    window_ = SDL_CreateWindow("Train Puzzle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
        error = std::string("the window does not open (") + SDL_GetError() + "); run with --headless, or under xvfb-run";
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // Without a graphics driver the window can still be drawn by the processor.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = std::string("nothing can draw into the window (") + SDL_GetError() + ")";
        return false;
    }
    return true;
}

void GameWindow::ToggleFullscreen() {
    // The desktop flag contains the plain fullscreen bit, so either kind of fullscreen counts and
    // is left again.
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Three flags are kept because their events arrive separately. Minimising may bring both a
// minimised and a focus-lost event: the first sends the pause, the second changes nothing, and the
// resume waits until both flags are cleared.
void GameWindow::FollowPause(const SDL_Event& e, World& world) {
    switch (e.type) {
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    minimised_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    unfocused_ = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    unfocused_ = false;
                    break;
                default:
                    // Other window events, such as a move or resize, cannot change the pause
                    // state.
                    return;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            background_ = true;
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            background_ = false;
            break;
        default:
            return;
    }
    // One notice however many of the three hold: minimising also takes the focus.
    const bool paused = minimised_ || unfocused_ || background_;
    if (paused == paused_) return;
    paused_ = paused;
    world.SendApplicationPause(paused);
}

void GameWindow::Run(World& world, int frames) {
    using Clock = std::chrono::steady_clock;
    // Painter, mixer and input are locals, so they are gone before the destructor takes the
    // renderer away.
    FramePainter painter(renderer_);
    SdlMixer mixer;
    SdlInput input;
    // SDL may already have text input on after video starts; beginning from its real state lets
    // the first pass switch it off.
    bool typing = SDL_IsTextInputActive();
    auto last = Clock::now();
    auto next = last;
    bool running = true;
    // A negative count runs without limit; zero skips the loop and still reaches the quit notice.
    for (int64_t ran = 0; running && (frames < 0 || ran < frames); ++ran) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) running = false;
            FollowPause(e, world);
            // Key repeats are ignored, so holding F11 does not flip the mode back and forth. The
            // press that toggles is kept from the game's input.
            if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F11) {
                ToggleFullscreen();
                continue;
            }
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE && !EditingText(world)) running = false;
            input.Feed(e);
        }
        // Leaves before another step or draw, though the event queue has been emptied first.
        if (!running) break;

        int ww, wh, pw, ph;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(renderer_, &pw, &ph);
        input.SetSizes(ww, wh, pw, ph);
        // Set before the step, so game code and the drawing after it work with the same size in
        // pixels.
        Screen::SetResolution(pw, ph);
        // Text events (and an on-screen keyboard) only while a field is edited.
        if (bool edit = EditingText(world); edit != typing) {
            edit ? SDL_StartTextInput() : SDL_StopTextInput();
            typing = edit;
        }

        auto now = Clock::now();
        // The time runs from the previous step to this one, so it includes drawing and sleeping.
        world.Step(std::chrono::duration<float>(now - last).count());
        last = now;
        mixer.Sync();
        painter.Draw(pw, ph);
        SDL_RenderPresent(renderer_);
        if (ran == 0) {
            char line[96];
            std::snprintf(line, sizeof line, "First frame on screen %.0f ms after start", Presentation::SinceStart());
            Log::Info(line);
        }

        // Read on every pass, so the game can change its rate while running; 60 gives a period of
        // about 16.7 ms.
        int fps = world.targetFrameRate > 0 ? world.targetFrameRate : kDefaultFrameRate;
        auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        // Counted from the last deadline rather than from now, so small oversleeps do not add up.
        next += period;
        auto after = Clock::now();
        // At 60 frames a second, being 10 ms late keeps the schedule and the following wait is
        // shorter; being 20 ms late starts it anew from now.
        if (next < after - period) next = after;  // fell behind (a stall): do not race to catch up
        std::this_thread::sleep_until(next);
    }
    // Reached however the loop ends, while the painter and mixer still exist.
    world.Quit();
}

}  // namespace platform
