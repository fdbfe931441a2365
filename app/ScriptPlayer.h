#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "LevelSnapshot.h"
#include "platform/core/Ref.h"

class AppWatch;
class PlayScript;
namespace platform {
class World;
class ServiceJournal;
}  // namespace platform
namespace Game::Scripts {
class Train;
}
namespace Game::Scripts::Controller {
class GamePlayController;
}

/// Steps frames at the fixed time step and plays script actions as pointer input, watching the
/// play: its end, the frame bound, the trains it has seen.
class ScriptPlayer {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    /// A run of the whole app goes on past a level's end; with a watch, it looks after every frame.
    ScriptPlayer(platform::World& world, int maxFrames, bool stopAtLevelEnd = true, AppWatch* watch = nullptr)
        : world_(world), maxFrames_(maxFrames), stopAtLevelEnd_(stopAtLevelEnd), watch_(watch) {}

    /// Called after every frame from now on, with the frames run so far.
    void SetAfterFrame(std::function<void(int frame)> afterFrame) { afterFrame_ = std::move(afterFrame); }
    /// False once the run must stop (the level ended or the frame bound is reached).
    bool Step();
    bool Stopped() const;
    /// Every uncleared train is at rest, no car on its way.
    bool Still() const;
    /// Nothing moves: every train still, and no passenger walking, car closing or hopping, nor any
    /// other tween that ends by itself (endless ones, like a pulsing checkpoint, do not count).
    bool Idle() const;

    /// Plays the script's actions, then lets the run go on until nothing moves: the trains, or
    /// with `untilIdle` everything. False, with `error` naming the line, when an action cannot be
    /// done (no such button, a wait that never ends).
    bool Perform(const PlayScript& script, const std::string& file, bool untilIdle, std::string& error);

    /// The level of the play under way (the latest one started), or 0 before any.
    int level() const { return level_; }
    int frames() const { return frames_; }
    /// The registry's trains in the order first seen: cleared ones leave the registry, not the dump.
    const std::vector<platform::Ref<Game::Scripts::Train>>& trains() const { return trains_; }
    LevelSnapshot Snapshot() const { return LevelSnapshot::Take(trains_); }
    /// The dump of the play (assets/levels/README.md): the snapshot with the level, the clock and
    /// the journal's events; with a watch, what it saw.
    std::string Dump(int level, const platform::ServiceJournal& journal,
                     const AppWatch* watch = nullptr) const;

private:
    void Track();

    platform::World& world_;
    int maxFrames_;
    bool stopAtLevelEnd_;
    AppWatch* watch_;
    std::function<void(int)> afterFrame_;
    int frames_ = 0;
    int level_ = 0;
    platform::Ref<Game::Scripts::Controller::GamePlayController> play_;
    std::vector<platform::Ref<Game::Scripts::Train>> trains_;
};
