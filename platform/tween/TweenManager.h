#pragma once
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace platform {

class GameObject;
class Scene;
class Tween;

/// Steps every tween and sequence of a world once per frame, each on its own clock.
/// A tween scheduled during a tick first runs on the next one; ended tweens are dropped after the tick.
/// Ended tweens are kept as spares (the latest few), so tweens started every frame need not allocate.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// Takes a new tween; it runs from the next tick on (sequence members are stepped by their sequence).
    void Add(std::shared_ptr<Tween> tween);
    /// A new tween of type T: a spare of that type made anew (T::Reset takes the constructor's
    /// arguments) when one is held by nothing else, a fresh one otherwise.
    template <class T, class... Args>
    std::shared_ptr<T> Make(Args&&... args) {
        if (std::shared_ptr<Tween> spare = TakeSpare(typeid(T))) {
            std::shared_ptr<T> t = std::static_pointer_cast<T>(std::move(spare));
            t->Reset(std::forward<Args>(args)...);
            return t;
        }
        return std::make_shared<T>(std::forward<Args>(args)...);
    }
    /// Makes sure of n spares of type T (at most half the spares kept), made from args when missing:
    /// tweens that an effect will start mid-way then need no allocation.
    template <class T, class... Args>
    void Prepare(size_t n, const Args&... args) {
        for (size_t have = FreeSpares(typeid(T)); have < n && have < kSpares / 2; ++have)
            Keep(std::make_shared<T>(args...));
    }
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
    void DropEnded(std::vector<std::shared_ptr<Tween>>& list);
    /// Releases an ended tween (members too) and keeps it as a spare.
    void Retire(const std::shared_ptr<Tween>& tween);
    /// A spare of exactly this type that nothing else holds, taken out; null when there is none.
    std::shared_ptr<Tween> TakeSpare(const std::type_info& type);
    size_t FreeSpares(const std::type_info& type) const;
    /// Releases the tween and adds it as the newest spare (the oldest goes when they are many).
    void Keep(const std::shared_ptr<Tween>& tween);

    static constexpr size_t kSpares = 64;

    std::vector<std::shared_ptr<Tween>> active_;
    std::vector<std::shared_ptr<Tween>> pending_;
    std::vector<std::shared_ptr<Tween>> spares_;  // oldest first
    bool ticking_ = false;
};

}  // namespace platform
