#include "platform/tween/Tweens.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenJump.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/TweenPunch.h"
#include "platform/tween/TweenSequence.h"
#include "platform/core/World.h"

namespace platform {
namespace {

// Transform accessors for the tween kinds; the tween's target keeps t from being used once freed.
std::function<Vec3()> PositionGetter(Transform* t) { return [t] { return t->position(); }; }
std::function<void(Vec3)> PositionSetter(Transform* t) { return [t](Vec3 v) { t->setPosition(v); }; }
std::function<Vec3()> LocalPositionGetter(Transform* t) { return [t] { return t->localPosition(); }; }
std::function<void(Vec3)> LocalPositionSetter(Transform* t) { return [t](Vec3 v) { t->setLocalPosition(v); }; }
std::function<Vec3()> ScaleGetter(Transform* t) { return [t] { return t->localScale(); }; }
std::function<void(Vec3)> ScaleSetter(Transform* t) { return [t](Vec3 v) { t->setLocalScale(v); }; }

}  // namespace

template <class T>
std::shared_ptr<TweenValue<T>> Tweens::NewValue(std::function<T()> getter, std::function<void(T)> setter, T endValue,
                                                float duration) {
    return World::Get().tweens().Make<TweenValue<T>>(std::move(getter), std::move(setter), endValue, duration);
}
template std::shared_ptr<TweenValue<float>> Tweens::NewValue(std::function<float()>, std::function<void(float)>,
                                                             float, float);
template std::shared_ptr<TweenValue<int64_t>> Tweens::NewValue(std::function<int64_t()>,
                                                               std::function<void(int64_t)>, int64_t, float);
template std::shared_ptr<TweenValue<Vec2>> Tweens::NewValue(std::function<Vec2()>, std::function<void(Vec2)>, Vec2,
                                                            float);
template std::shared_ptr<TweenValue<Vec3>> Tweens::NewValue(std::function<Vec3()>, std::function<void(Vec3)>, Vec3,
                                                            float);

TweenHandle Tweens::Schedule(std::shared_ptr<Tween> tween, GameObject* target) {
    if (target) tween->SetTarget(target);
    World::Get().tweens().Add(tween);
    return TweenHandle(std::move(tween));
}

TweenHandle Tweens::Move(Transform& t, Vec3 endValue, float duration) {
    return Schedule(NewValue<Vec3>(PositionGetter(&t), PositionSetter(&t), endValue, duration),
                    &t.gameObject());
}

TweenHandle Tweens::LocalMove(Transform& t, Vec3 endValue, float duration) {
    return Schedule(
        NewValue<Vec3>(LocalPositionGetter(&t), LocalPositionSetter(&t), endValue, duration),
        &t.gameObject());
}

TweenHandle Tweens::LocalMoveY(Transform& t, float endY, float duration) {
    Transform* tp = &t;
    return Schedule(NewValue<float>(
                        [tp] { return tp->localPosition().y; },
                        [tp](float y) {
                            Vec3 p = tp->localPosition();
                            p.y = y;
                            tp->setLocalPosition(p);
                        },
                        endY, duration),
                    &t.gameObject());
}

TweenHandle Tweens::Scale(Transform& t, Vec3 endValue, float duration) {
    return Schedule(NewValue<Vec3>(ScaleGetter(&t), ScaleSetter(&t), endValue, duration),
                    &t.gameObject());
}

TweenHandle Tweens::Scale(Transform& t, float endValue, float duration) {
    return Scale(t, Vec3{endValue, endValue, endValue}, duration);
}

TweenHandle Tweens::PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Schedule(std::make_shared<TweenPunch>(PositionGetter(&t), PositionSetter(&t), punch, duration, vibrato,
                                                 elasticity),
                    &t.gameObject());
}

TweenHandle Tweens::PunchLocalPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Schedule(std::make_shared<TweenPunch>(LocalPositionGetter(&t), LocalPositionSetter(&t), punch, duration,
                                                 vibrato, elasticity),
                    &t.gameObject());
}

TweenHandle Tweens::PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Schedule(
        std::make_shared<TweenPunch>(ScaleGetter(&t), ScaleSetter(&t), punch, duration, vibrato, elasticity),
        &t.gameObject());
}

TweenHandle Tweens::Jump(Transform& t, Vec3 endValue, float jumpPower, int numJumps, float duration) {
    return Schedule(std::make_shared<TweenJump>(PositionGetter(&t), PositionSetter(&t), endValue, jumpPower,
                                                numJumps, duration),
                    &t.gameObject());
}

TweenHandle Tweens::LocalJump(Transform& t, Vec3 endValue, float jumpPower, int numJumps, float duration) {
    return Schedule(std::make_shared<TweenJump>(LocalPositionGetter(&t), LocalPositionSetter(&t), endValue,
                                                jumpPower, numJumps, duration),
                    &t.gameObject());
}

TweenHandle Tweens::Path(Transform& t, std::vector<Vec3> waypoints, float duration) {
    return Schedule(
        std::make_shared<TweenPath>(PositionGetter(&t), PositionSetter(&t), std::move(waypoints), duration),
        &t.gameObject());
}

Sequence Tweens::NewSequence() {
    auto s = World::Get().tweens().Make<TweenSequence>();
    World::Get().tweens().Add(s);
    return Sequence(std::move(s));
}

TweenHandle Tweens::DelayedCall(float delay, std::function<void()> fn) {
    // An empty timeline completes at its first update, which comes after its delay.
    return NewSequence().SetDelay(delay).OnComplete(std::move(fn));
}

void Tweens::Prepare(int count) {
    if (count <= 0) return;
    World::Get().tweens().Prepare<TweenValue<Vec3>>(static_cast<size_t>(count), std::function<Vec3()>(),
                                                     std::function<void(Vec3)>(), Vec3(), 0.0f);
}

int Tweens::Kill(const GameObject* target, bool complete) { return World::Get().tweens().Kill(target, complete); }

int Tweens::Kill(const Component* target, bool complete) {
    return target ? Kill(&target->gameObject(), complete) : 0;
}

void Tweens::KillAll(bool complete) { World::Get().tweens().KillAll(complete); }

void Tweens::KillAllBut(const Scene& kept, bool complete) { World::Get().tweens().KillAllBut(kept, complete); }

bool Tweens::IsTweening(const GameObject* target) { return World::Get().tweens().IsTweening(target); }

bool Tweens::IsTweening(const Component* target) {
    return target && IsTweening(&target->gameObject());
}

size_t Tweens::Count() { return World::Get().tweens().count(); }
size_t Tweens::CountEnding() { return World::Get().tweens().endingCount(); }

}  // namespace platform
