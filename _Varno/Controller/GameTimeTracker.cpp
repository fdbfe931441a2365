#include "_Varno/Controller/GameTimeTracker.h"

#include <charconv>
#include <cstring>
#include <string_view>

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
        // Built on the stack: a minute passes in an ordinary frame, and those do not allocate.
        constexpr std::string_view kPrefix = "Number of minutes played: ";
        char line[kPrefix.size() + 16];
        std::memcpy(line, kPrefix.data(), kPrefix.size());
        const auto end = std::to_chars(line + kPrefix.size(), line + sizeof line, _minutesPlayed).ptr;
        Utilities::VLog::LogError(std::string_view(line, static_cast<size_t>(end - line)));
    }
}

void GameTimeTracker::OnAdStart() { _isAdPlaying = true; }

void GameTimeTracker::OnAdEnd() {
    _isAdPlaying = false;
    _lastUpdateTime = platform::Time::realtimeSinceStartup();
}

}  // namespace Varno::Controller
