#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What the command line asked of a run of the game.
struct AppOptions {
    bool headless = false;
    int frames = -1;  // -1: until the player quits
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;
    std::string assetsDir;
    std::string logFile;
    /// Scripted play: the level to play (from 1; -1 for a normal run) and the script of pointer actions.
    int level = -1;
    std::string script;
    /// Scripted play: after the script, run until no train, passenger or tween moves.
    bool untilIdle = false;
    bool help = false;
    // The window (portrait by default), or an offscreen screenshot instead of it.
    int windowWidth = 540;
    int windowHeight = 960;
    std::string screenshot;
    // The scene to open instead of the app's first one (a toolkit sample, for instance).
    std::string scene;

    /// Parses argv; on a bad argument answers nullopt and sets error to a line naming it.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};
