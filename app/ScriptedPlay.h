#pragma once
#include <string>

#include "AppOptions.h"

/// `train-puzzle --headless --level N --script FILE`: plays level N from a script of pointer
/// actions on a fresh in-memory save (the player's progress is never touched) and answers one JSON
/// object with what happened and the final state (assets/levels/README.md describes both).
class ScriptedPlay {
public:
    /// 0 with the dump in `out`; 1 with a message in `error` (a bad script line, no such level).
    static int Run(const AppOptions& options, std::string& out, std::string& error);
};
