#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/tween/Sequence.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenValue.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace platform {

class Component;
class Scene;
class GameObject;
class Transform;

/// Starts tweens on the current world's tween manager. Every tween plays from the frame's tween
/// pass on (or the next one, when made inside a tween callback), on the game clock unless
/// SetUpdate(true), with the default ease, reading its start value when it first runs.
/// Transform tweens record the transform's object as their target: they die with it.
class Tweens {
public:
    /// Any value through a getter/setter pair: float, int64_t, Vec2 or Vec3 (T comes from endValue).
    /// UI properties (anchored position, fill amount, alpha) go this way; add SetTarget(widget) so the
    /// tween dies with its widget.
    template <class T>
    static TweenHandle To(std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        static_assert(std::is_same_v<T, float> || std::is_same_v<T, int64_t> || std::is_same_v<T, Vec2> ||
                          std::is_same_v<T, Vec3>,
                      "tween a float, int64_t, Vec2 or Vec3 value");
        return Schedule(NewValue<T>(std::move(getter), std::move(setter), endValue, duration));
    }

    /// World position.
    static TweenHandle Move(Transform& t, Vec3 endValue, float duration);
    static TweenHandle LocalMove(Transform& t, Vec3 endValue, float duration);
    /// Local y only.
    static TweenHandle LocalMoveY(Transform& t, float endY, float duration);
    static TweenHandle Scale(Transform& t, Vec3 endValue, float duration);
    /// The same scale on all three axes.
    static TweenHandle Scale(Transform& t, float endValue, float duration);

    /// Punch: swings by punch and back to the start value (see TweenPunch).
    static TweenHandle PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                                     float elasticity = 1);
    static TweenHandle PunchLocalPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                                          float elasticity = 1);
    static TweenHandle PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

    /// Jump to a world point in numJumps hops of jumpPower height (see TweenJump).
    static TweenHandle Jump(Transform& t, Vec3 endValue, float jumpPower, int numJumps, float duration);
    static TweenHandle LocalJump(Transform& t, Vec3 endValue, float jumpPower, int numJumps, float duration);

    /// World position along a curve through the waypoints (see TweenPath); OnWaypoint(k) per waypoint.
    static TweenHandle Path(Transform& t, std::vector<Vec3> waypoints, float duration);

    /// An empty timeline to fill with Append, Join, Insert...
    static Sequence NewSequence();
    /// Calls fn after delay seconds (game clock; SetUpdate(true) for real time).
    static TweenHandle DelayedCall(float delay, std::function<void()> fn);

    /// Keeps count transform tweens (Move, LocalMove, Scale) ready, so that many started later need
    /// no allocation; for effects that start them mid-way.
    static void Prepare(int count);

    /// Ends every tween and sequence aimed at the object (a component or transform means its object),
    /// sequences with a member aimed at it included. Returns how many ended.
    static int Kill(const GameObject* target, bool complete = false);
    static int Kill(const Component* target, bool complete = false);
    static void KillAll(bool complete = false);
    /// KillAll, but tweens aimed at an object of `kept` live on.
    static void KillAllBut(const Scene& kept, bool complete = false);
    static bool IsTweening(const GameObject* target);
    static bool IsTweening(const Component* target);
    /// Tweens and sequences alive in the current world.
    static size_t Count();
    /// Those of them that end by themselves (not looping forever).
    static size_t CountEnding();

private:
    static TweenHandle Schedule(std::shared_ptr<Tween> tween, GameObject* target = nullptr);
    /// A value tween from the current world's spares when it has one (float, int64_t, Vec2, Vec3).
    template <class T>
    static std::shared_ptr<TweenValue<T>> NewValue(std::function<T()> getter, std::function<void(T)> setter,
                                                   T endValue, float duration);
};

}  // namespace platform
