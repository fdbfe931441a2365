#pragma once
#include <cstdint>

#include "_Varno/Utilities/Singleton.h"

namespace Varno::Controller {

/// Counts whole minutes of play on the real clock, leaving out the time adverts play.
class GameTimeTracker : public Utilities::Singleton<GameTimeTracker> {
public:
    void Start() override;
    void Update() override;

    /// An advert started: the count stops.
    void OnAdStart();
    /// It ended: the count goes on from now, so the advert's time is not counted.
    void OnAdEnd();

    float totalPlayTime() const { return _totalPlayTime; }
    int32_t minutesPlayed() const { return _minutesPlayed; }

private:
    float _totalPlayTime = 0;
    float _lastUpdateTime = 0;
    int32_t _minutesPlayed = 0;
    bool _isAdPlaying = false;
};

}  // namespace Varno::Controller
