#pragma once
#include "platform/core/Component.h"

namespace Game::Scripts {

/// Reports the start and end of every play of a level, to analytics and to the publisher SDK.
/// Used only through its static members.
class LogEvent : public platform::Component {
public:
    /// "level_start_{level}" without parameters, then the SDK's game started.
    static void StartLevel(int level);
    /// "level_complete_{level}" with "time_s" (whole game seconds since the last start, halves to
    /// even) and "result" ("win" or "lose"), then the SDK's game finished (score 0).
    static void EndLevel(int level, bool isWin);

    /// Game time at the last level start; 0 until the first, and kept across scene loads.
    static float StartTime() { return _startTime; }
    /// Back to the state of a fresh run (tests).
    static void ResetStartTime() { _startTime = 0; }

private:
    inline static float _startTime = 0;
};

}  // namespace Game::Scripts
