#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

class GameObject;
class Scene;
class Tween;

/// Steps every tween and sequence of a world once per frame, each on its own clock.
/// A tween scheduled during a tick first runs on the next one; ended tweens are dropped after the tick.
class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// Takes a new tween; it runs from the next tick on (sequence members are stepped by their sequence).
    void Add(std::shared_ptr<Tween> tween);
    void Tick(float deltaTime, float unscaledDeltaTime);
    /// Ends every tween and sequence alive now (completing ones fire on-complete; tweens they start live on).
    void KillAll(bool complete = false);
    /// KillAll, but those aimed at an object of `kept` (or with a member aimed at one) live on.
    void KillAllBut(const Scene& kept, bool complete = false);
    /// Ends every tween and every sequence aimed at object (or with a member aimed at it); returns how many.
    int Kill(const GameObject* object, bool complete = false);
    bool IsTweening(const GameObject* object) const;
    /// Tweens and sequences still alive (members not counted).
    size_t count() const;
    /// Those of them that end by themselves: every one but those looping forever.
    size_t endingCount() const;

private:
    void KillEvery(bool complete, const Scene* kept);
    /// Moves the tweens scheduled since the last tick into the active list.
    void TakePending();
    /// Drops ended tweens, breaking their callbacks' captures.
    static void DropEnded(std::vector<std::shared_ptr<Tween>>& list);

    std::vector<std::shared_ptr<Tween>> active_;
    std::vector<std::shared_ptr<Tween>> pending_;
    bool ticking_ = false;
};

}  // namespace platform
