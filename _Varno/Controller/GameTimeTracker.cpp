#include "_Varno/Controller/GameTimeTracker.h"

#include <string>

#include "_Varno/Utilities/VLog.h"
#include "platform/core/Time.h"

namespace Varno::Controller {

void GameTimeTracker::Start() { _lastUpdateTime = platform::Time::realtimeSinceStartup(); }

void GameTimeTracker::Update() {
    if (_isAdPlaying) return;
    const float now = platform::Time::realtimeSinceStartup();
    _totalPlayTime += now - _lastUpdateTime;
    _lastUpdateTime = now;
    // One minute per frame at most: a long gap is caught up over the next frames.
    if (_minutesPlayed < static_cast<int32_t>(_totalPlayTime / 60.0f)) {
        ++_minutesPlayed;
        Utilities::VLog::LogError("Number of minutes played: " + std::to_string(_minutesPlayed));
    }
}

void GameTimeTracker::OnAdStart() { _isAdPlaying = true; }

void GameTimeTracker::OnAdEnd() {
    _isAdPlaying = false;
    _lastUpdateTime = platform::Time::realtimeSinceStartup();
}

}  // namespace Varno::Controller
