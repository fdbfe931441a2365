#pragma once
#include <string>

#include "AppOptions.h"

namespace platform {
class World;
}

/// `train-puzzle --headless --level N --script FILE`: plays level N from a script of pointer
/// actions on a fresh in-memory save (the player's progress is never touched) and answers one JSON
/// object with what happened and the final state (assets/levels/README.md describes both).
class ScriptedPlay {
public:
    /// 0 with the dump in `out`; 1 with a message in `error` (a bad script line, no such level).
    static int Run(const AppOptions& options, std::string& out, std::string& error);

    /// `train-puzzle --headless [--script FILE]`: the app itself, from its first scene (or
    /// --scene), on the current save store, with the script's pointer actions. `world` has the
    /// app's scenes registered. It runs --frames frames, or 600 without a script, or with one
    /// until the script is done and nothing moves; the level's end does not stop it. The dump adds
    /// "gameTime", "scene", "popups" and "userData" to the level dump; "level" is the play under way.
    static int RunApp(const AppOptions& options, platform::World& world, std::string& out, std::string& error);

    static constexpr int kDefaultAppFrames = 600;
};
