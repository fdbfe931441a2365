/*
 * Sends pooled reward icons to an end point and reports the first arrival. The SpawnEffect
 * overloads differ in sprite setup and in whether the end is an object or a point; they build one
 * shared Burst and hand it to Spawn, which records a Flight per icon and starts its tween. Tween
 * callbacks then carry control through one or two legs to Land and on to Return. _coinEffects
 * lists the icons still out, and Return leaves alone an icon that is not in it.
 */
#include "_Varno/CoinFX/Scripts/CoinEffectController.h"

#include <algorithm>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/ObjectPool.h"
#include "platform/io/Log.h"
#include "platform/math/Random.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

namespace Varno::CoinFX::Scripts {

using platform::Ref;
using platform::Vec3;

// Each read refreshes endPosition, so once the end object is gone the remaining icons head for its
// last read position, at the earliest the one stored by BurstTo.
Vec3 CoinEffectController::Burst::End() {
    if (followEnd)
        if (platform::Transform* t = endTransform.get()) endPosition = t->position();
    return endPosition;
}

// 3 gives 3, -5 gives 0, and 11 gives a draw from range, so 10 to 19 icons by default. The cast
// sees only 0 to 10.
int CoinEffectController::CountFor(int64_t number, MinMaxInt range) {
    if (number <= 10) return static_cast<int>(number < 0 ? 0 : number);
    return range.RandomValue();
}

// A kind without a sprite does not stop the spawn: Spawn passes the null on and the icon still
// flies.
std::shared_ptr<platform::Sprite> CoinEffectController::GetSprite(TypeEffect typeEffect) const {
    auto it = spriteEffects.find(typeEffect);
    return it == spriteEffects.end() ? nullptr : it->second;
}

std::shared_ptr<CoinEffectController::Burst> CoinEffectController::BurstTo(platform::Transform* posStart,
                                                                       platform::Transform* posEnd,
                                                                       Callback onComplete) {
    // Callers read posStart->position() only after a burst came back, so this check must stay
    // first. On null, nothing spawns and onComplete is dropped uncalled.
    if (!posStart || !posEnd) {
        platform::Log::Error("CoinEffectController: a spawn needs both a start and an end object");
        return nullptr;
    }
    auto burst = std::make_shared<Burst>();
    burst->endTransform = posEnd;
    burst->endPosition = posEnd->position();
    burst->followEnd = true;
    burst->onComplete = std::move(onComplete);
    return burst;
}

void CoinEffectController::SpawnEffect(TypeEffect typeEffect, platform::Transform* posStart,
                                       platform::Transform* posEnd, int64_t number, Callback onComplete) {
    auto burst = BurstTo(posStart, posEnd, std::move(onComplete));
    if (!burst) return;
    Spawn(Setup::Sprite, nullptr, GetSprite(typeEffect), posStart->position(), std::move(burst), number);
}

void CoinEffectController::SpawnEffect(TypeEffect typeEffect, Vec3 posStart, Vec3 posEnd, int64_t number,
                                       Callback onComplete) {
    // followEnd stays false, so End() keeps giving this fixed point.
    auto burst = std::make_shared<Burst>();
    burst->endPosition = posEnd;
    burst->onComplete = std::move(onComplete);
    Spawn(Setup::Sprite, nullptr, GetSprite(typeEffect), posStart, std::move(burst), number);
}

void CoinEffectController::SpawnEffect(std::shared_ptr<platform::Sprite> bgSpriteEffect,
                                       std::shared_ptr<platform::Sprite> spriteEffect, platform::Transform* posStart,
                                       platform::Transform* posEnd, int64_t number, Callback onComplete) {
    auto burst = BurstTo(posStart, posEnd, std::move(onComplete));
    if (!burst) return;
    Spawn(Setup::TwoSprites, std::move(bgSpriteEffect), std::move(spriteEffect), posStart->position(),
          std::move(burst), number);
}

void CoinEffectController::SpawnEffect(std::shared_ptr<platform::Sprite> spriteEffect, Vec3 posStart, Vec3 posEnd,
                                       int64_t number, Callback onComplete) {
    auto burst = std::make_shared<Burst>();
    burst->endPosition = posEnd;
    burst->onComplete = std::move(onComplete);
    Spawn(Setup::Icon, nullptr, std::move(spriteEffect), posStart, std::move(burst), number);
}

void CoinEffectController::Spawn(Setup setup, std::shared_ptr<platform::Sprite> bg,
                                 std::shared_ptr<platform::Sprite> sprite, Vec3 start, std::shared_ptr<Burst> burst,
                                 int64_t number) {
    const int count = CountFor(number, numberCoinEffect);
    if (count < 1) return;
    if (!coinEffect.valid()) {
        platform::Log::Error("CoinEffectController: no icon template; nothing flies");
        return;
    }
    // Icons taken away behind our back (their scene went) are no longer ours to return.
    std::erase_if(_coinEffects, [](const Flight& f) { return !f.icon; });
    for (int i = 0; i < count; ++i) {
        platform::GameObject* o = platform::ObjectPool::Instance().Spawn(coinEffect, groupCoinEffect.get());
        CoinEffect* icon = o ? o->GetComponent<CoinEffect>() : nullptr;
        if (!icon) {
            platform::Log::Error("CoinEffectController: the icon template \"" + coinEffect.name() +
                                 "\" has no CoinEffect");
            // No Flight tracks this object yet, so DesSpawnEffect could not find it later; it has
            // to go back here.
            if (o) platform::ObjectPool::Instance().Despawn(o);
            return;
        }
        // The scatter tween starts from the icon's current position, and a pooled icon may still
        // stand where its last flight ended.
        icon->transform().setPosition(start);
        // The burst is copied, not moved: the icons of one spawn share it, which is how Land knows
        // whether another arrived first.
        _coinEffects.push_back({icon, burst});
        Ref<CoinEffect> ref(icon);
        Ref<CoinEffectController> self(this);
        switch (setup) {
            case Setup::Sprite:
            case Setup::TwoSprites:
                if (setup == Setup::Sprite) {
                    icon->Init(sprite);
                    icon->SetNativeSize();
                } else {
                    icon->Init(bg, sprite);
                }
                // Handles replace raw pointers because the controller or the icon may be gone when
                // the scatter ends; the chain then stops. End() is called at that moment, so each
                // icon aims at where the end object is after its own scatter and does not track it
                // during the flight.
                DoDropEffect(icon, start, burst->endPosition, [self, ref, burst] {
                    CoinEffectController* c = self.get();
                    CoinEffect* e = ref.get();
                    if (!c || !e) return;
                    // Two handles only: small enough for the callback to be kept without allocating
                    // (this leg starts in the middle of the flight).
                    c->DoMoveTarget(e, burst->End(), [self, ref] {
                        if (CoinEffectController* c2 = self.get()) c2->Land(ref);
                    });
                });
                break;
            case Setup::Icon:
                icon->InitIcon(sprite);
                DoMoveScaleTarget(icon, start, burst->endPosition, [self, ref] {
                    if (CoinEffectController* c = self.get()) c->Land(ref);
                });
                break;
        }
    }
    // Each icon starts its flight to the end when its scatter ends, later on: made ready now.
    if (setup != Setup::Icon) platform::Tweens::Prepare(count);
}

// With the default ranges a scatter ends 0.3 to 0.8 s after the spawn (0 + 0.3 to 0.3 + 0.5).
void CoinEffectController::DoDropEffect(CoinEffect* effect, Vec3 posStart, Vec3 /*posEnd*/, Callback onComplete) {
    if (!effect) return;
    // Draw order: the point, then the duration, then the delay.
    const Vec3 target = posStart + platform::Random::insideUnitSphere() * sphereRadius;
    const float duration = timeMoveSpawn.RandomValue();
    const float delay = timeDelaySpawn.RandomValue();
    platform::Tweens::Move(effect->transform(), target, duration)
        .SetDelay(delay)
        .SetEase(easeSpawn)
        .OnComplete(std::move(onComplete));
}

// By default this leg adds 0.7 to 1.0 s (0.1 + 0.6 to 0.2 + 0.8), so an icon lands 1.0 to 1.8 s
// after its spawn.
void CoinEffectController::DoMoveTarget(CoinEffect* effect, Vec3 target, Callback onComplete) {
    if (!effect) return;
    const float duration = timeMove.RandomValue();
    const float delay = timeDelayMove.RandomValue();
    platform::Tweens::Move(effect->transform(), target, duration)
        .SetDelay(delay)
        .SetEase(easeMove)
        .OnComplete(std::move(onComplete));
}

void CoinEffectController::DoMoveScaleTarget(CoinEffect* effect, Vec3 posStart, Vec3 target, Callback onComplete) {
    if (!effect) return;
    platform::Transform& t = effect->transform();
    t.setPosition(posStart);
    const float moveTime = timeMove.RandomValue();
    const float scaleTime = timeMove.RandomValue();
    // Moving and shrinking draw separate times. With the default 0.6 to 0.8 s the move ends by
    // 1.15 s and the shrink between 1.30 and 1.50 s, so the shrink decides when onComplete runs.
    platform::Tweens::NewSequence()
        .Insert(0.35f, platform::Tweens::Move(t, target, moveTime))
        .Insert(0.70f, platform::Tweens::Scale(t, Vec3::zero(), scaleTime))
        .SetEase(platform::Ease::InOutSine)
        .SetTarget(effect)
        .OnComplete(std::move(onComplete));
}

void CoinEffectController::Land(const Ref<CoinEffect>& icon) {
    // Its tween dies with it, so a landing icon is alive; dead refs would all match below.
    CoinEffect* landed = icon.get();
    if (!landed) return;
    auto it = std::find_if(_coinEffects.begin(), _coinEffects.end(),
                           [landed](const Flight& f) { return f.icon.get() == landed; });
    if (it == _coinEffects.end()) return;
    // Held here: the caller may clear every icon or load a scene from the callback.
    const std::shared_ptr<Burst> burst = it->burst;
    if (!burst->arrived) {
        // Set before the callback, so whatever it triggers already sees the burst as arrived. Of
        // three icons, the first to land calls back and the other two only go to the pool.
        burst->arrived = true;
        if (burst->onComplete) {
            // Taken out (it runs once): re-check everything afterwards.
            Callback cb = std::move(burst->onComplete);
            cb();
        }
    }
    // Read again through the handle, because the callback may have destroyed the icon and left
    // landed dangling.
    if (CoinEffect* e = icon.get()) Return(e);
}

void CoinEffectController::Return(CoinEffect* icon) {
    // Searched afresh, since the callback in Land may have changed the vector and invalidated the
    // iterator found there.
    auto it = std::find_if(_coinEffects.begin(), _coinEffects.end(),
                           [icon](const Flight& f) { return f.icon.get() == icon; });
    if (it == _coinEffects.end()) return;  // already returned (cleared meanwhile)
    _coinEffects.erase(it);
    platform::ObjectPool::Instance().Despawn(&icon->gameObject());
}

void CoinEffectController::DesSpawnEffect() {
    std::vector<Flight> out;
    // Swapping first empties _coinEffects before any tween is killed or object despawned, so code
    // reached from those calls finds no half-cleared list.
    out.swap(_coinEffects);
    for (const Flight& f : out) {
        CoinEffect* icon = f.icon.get();
        if (!icon) continue;
        // Without the kill, a running tween would go on moving an icon that the pool may hand out
        // again.
        platform::Tweens::Kill(&icon->gameObject(), false);
        platform::ObjectPool::Instance().Despawn(&icon->gameObject());
    }
}

size_t CoinEffectController::activeCount() const {
    return static_cast<size_t>(std::count_if(_coinEffects.begin(), _coinEffects.end(),
                                             [](const Flight& f) { return bool(f.icon); }));
}

}  // namespace Varno::CoinFX::Scripts
