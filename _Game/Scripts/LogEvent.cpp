/*
 * Reports a level's start and end to analytics, the publisher SDK and the log. The two calls share
 * a static start time: EndLevel subtracts it to get the duration, so StartLevel has to run first
 * for each play.
 */
#include "_Game/Scripts/LogEvent.h"

#include <cstdio>
#include <string>

#include "_Varno/Utilities/VLog.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/services/Analytics.h"
#include "platform/services/Brevik.h"

namespace Game::Scripts {

using platform::AnalyticsParameter;

void LogEvent::StartLevel(int level) {
    _startTime = platform::Time::time();
    platform::Analytics::LogEvent("level_start_" + std::to_string(level));
    platform::Brevik::OnGameStarted(level);
    Varno::Utilities::VLog::Log("Start Level: " + std::to_string(level), "LogEvent");
}

void LogEvent::EndLevel(int level, bool isWin) {
    const float elapsed = platform::Time::time() - _startTime;
    // The event carries whole seconds and the log line one decimal: 83.46 s is sent as 83 and
    // logged as 83.5s.
    platform::Analytics::LogEvent("level_complete_" + std::to_string(level),
                                  {AnalyticsParameter::Int("time_s", platform::Mathf::RoundToLong(elapsed)),
                                   AnalyticsParameter::String("result", isWin ? "win" : "lose")});
    char line[96];
    std::snprintf(line, sizeof line, "End Level: %d -- %s -- %.1fs", level, isWin ? "WIN" : "LOSE", elapsed);
    Varno::Utilities::VLog::Log(line, "LogEvent");
    platform::Brevik::OnGameFinished(isWin, 0.0f, level);
}

}  // namespace Game::Scripts
