/*
 * Plays the game without a window and answers the outcome as a dump string. Both entry points load
 * the script first, so a bad one fails before any level or scene starts. One then plays a single
 * level through LevelRun, the other drives the caller's world through a ScriptPlayer. Failures
 * return 1 with the message in `error`.
 */
#include "ScriptedPlay.h"

#include "AppWatch.h"
#include "LevelRun.h"
#include "PlayScript.h"
#include "ScriptPlayer.h"
#include "platform/core/World.h"
#include "platform/sdl/Presentation.h"
#include "platform/services/ServiceJournal.h"

using namespace platform;

int ScriptedPlay::Run(const AppOptions& options, std::string& out, std::string& error) {
    PlayScript script;
    if (!options.script.empty()) {
        auto loaded = PlayScript::Load(options.script, error);
        if (!loaded) return 1;
        script = std::move(*loaded);
    }
    auto run = LevelRun::Start(options.level, options.seed, options.frames, error);
    if (!run) return 1;
    if (!run->player().Perform(script, options.script, options.untilIdle, error)) return 1;
    // The dump is filled in before the picture is written, so a failed screenshot returns 1 with
    // `out` already set.
    out = run->Dump();
    // The picture of the final state, offscreen (no display needed).
    if (!options.screenshot.empty() &&
        Presentation::Run(run->world(), {options.windowWidth, options.windowHeight, 0, options.screenshot}) != 0) {
        error = "could not write the screenshot " + options.screenshot;
        return 1;
    }
    return 0;
}

int ScriptedPlay::RunApp(const AppOptions& options, World& world, std::string& out, std::string& error) {
    PlayScript script;
    if (!options.script.empty()) {
        auto loaded = PlayScript::Load(options.script, error);
        if (!loaded) return 1;
        script = std::move(*loaded);
    }
    ServiceJournal journal;
    if (options.scene.empty())
        world.scenes().LoadScene(0);
    else
        world.scenes().LoadScene(options.scene);

    AppWatch watch;
    // Without a script the run is as long as --frames says (600 by default).
    const int frames = options.frames >= 0 ? options.frames : (options.script.empty() ? kDefaultAppFrames : -1);
    // A negative --frames counts as not given: --frames 300 gives 300 with or without a script, no
    // --frames gives 600 without a script and -1 with one. The `false` keeps the run going past a
    // level's end.
    ScriptPlayer player(world, frames, false, &watch);
    if (options.script.empty()) {
        while (player.Step()) {
        }
    } else if (!player.Perform(script, options.script, false, error)) {
        return 1;
    }
    // The picture of where the script left the app, offscreen.
    if (!options.screenshot.empty() &&
        Presentation::Run(world, {options.windowWidth, options.windowHeight, 0, options.screenshot}) != 0) {
        error = "could not write the screenshot " + options.screenshot;
        return 1;
    }
    world.Quit();
    out = player.Dump(player.level(), journal, &watch);
    return 0;
}
