/*
 * Shows a world in a window or as one PNG, depending on whether a screenshot path is set, and
 * turns the outcome into an exit code. The window path hands the world to the window's own loop.
 * The screenshot path works in a fixed order: set the resolution, run the frames, bring the UI
 * layout up to date, paint, quit the world, write the file.
 */
#include "platform/sdl/Presentation.h"

#include <chrono>
#include <cstdio>

#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/render/Screen.h"
#include "platform/sdl/FramePainter.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdater.h"

namespace platform {
namespace {
// Set while the program starts up, before main.
const auto g_start = std::chrono::steady_clock::now();
}  // namespace

// The steady clock never steps back, so a change of the system time does not disturb the result.
double Presentation::SinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_start).count();
}

int Presentation::Run(World& world, const PresentationOptions& options) {
    if (!options.screenshot.empty()) return Screenshot(world, options);
    GameWindow window;
    std::string error;
    if (!window.Open(options.width, options.height, error)) {
        std::fprintf(stderr, "train-puzzle: %s\n", error.c_str());
        return 1;
    }
    window.Run(world, options.frames);
    return 0;
}

int Presentation::Screenshot(World& world, const PresentationOptions& options) {
    OffscreenTarget target(options.width, options.height);
    if (!target.ok()) return 1;
    FramePainter painter(target);
    Screen::SetResolution(options.width, options.height);
    // A count of 0 is kept and runs no frame; any negative count becomes 1.
    world.RunFrames(options.frames >= 0 ? options.frames : 1);
    // With no frame run since the resolution changed, the UI would still be laid out for the old one.
    if (world.findSystem<CanvasUpdater>()) Canvas::ForceUpdateCanvases();
    painter.Draw(options.width, options.height);
    world.Quit();
    if (!target.SavePng(options.screenshot)) return 1;
    Log::Info("Screenshot written to " + options.screenshot);
    return 0;
}

}  // namespace platform
