#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "_Varno/CoinFX/Scripts/CoinEffect.h"
#include "_Varno/CoinFX/Scripts/MinMaxFloat.h"
#include "_Varno/CoinFX/Scripts/MinMaxInt.h"
#include "_Varno/CoinFX/Scripts/TypeEffect.h"
#include "_Varno/Utilities/Singleton.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vec3.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Ease.h"

namespace Varno::CoinFX::Scripts {

/// Bursts of reward icons: each springs out around the start, scatters, then flies to the end.
/// The caller of a spawn is told once, when the first icon of that spawn lands.
///
/// Count rule: an amount up to 10 shows that many icons, a larger one numberCoinEffect's draw
/// (10 to 19); an amount below 1 shows none and never calls back.
class CoinEffectController : public Utilities::Singleton<CoinEffectController> {
public:
    MinMaxInt numberCoinEffect{10, 20};
    std::map<TypeEffect, std::shared_ptr<platform::Sprite>> spriteEffects;
    /// Icons are spawned under it (not keeping world position).
    platform::Ref<platform::Transform> groupCoinEffect;
    /// The icon template; its root carries a CoinEffect.
    platform::Prefab coinEffect;
    float sphereRadius = 1.5f;
    MinMaxFloat timeDelaySpawn{0.0f, 0.3f};
    MinMaxFloat timeMoveSpawn{0.3f, 0.5f};
    platform::Ease easeSpawn = platform::kDefaultEase;
    platform::Ease easeMove = platform::kDefaultEase;
    MinMaxFloat timeDelayMove{0.1f, 0.2f};
    MinMaxFloat timeMove{0.6f, 0.8f};

    using Callback = std::function<void()>;

    /// Kind's sprite; the end is read from posEnd when each icon's scatter ends.
    void SpawnEffect(TypeEffect typeEffect, platform::Transform* posStart, platform::Transform* posEnd,
                     int64_t number, Callback onComplete = nullptr);
    void SpawnEffect(TypeEffect typeEffect, platform::Vec3 posStart, platform::Vec3 posEnd, int64_t number,
                     Callback onComplete = nullptr);
    /// Icon over a background, 250 × 250.
    void SpawnEffect(std::shared_ptr<platform::Sprite> bgSpriteEffect, std::shared_ptr<platform::Sprite> spriteEffect,
                     platform::Transform* posStart, platform::Transform* posEnd, int64_t number,
                     Callback onComplete = nullptr);
    /// Icon at 200 × 200 that moves and shrinks to the end in one timeline.
    void SpawnEffect(std::shared_ptr<platform::Sprite> spriteEffect, platform::Vec3 posStart, platform::Vec3 posEnd,
                     int64_t number, Callback onComplete = nullptr);

    /// The kind's sprite, or null when the table has none.
    std::shared_ptr<platform::Sprite> GetSprite(TypeEffect typeEffect) const;

    /// Scatter to a random point within sphereRadius of posStart (posEnd is not used).
    void DoDropEffect(CoinEffect* effect, platform::Vec3 posStart, platform::Vec3 posEnd, Callback onComplete);
    /// Flight from where the icon is to target.
    void DoMoveTarget(CoinEffect* effect, platform::Vec3 target, Callback onComplete);
    /// Move from posStart to target and shrink to nothing, eased in-out-sine as one timeline.
    void DoMoveScaleTarget(CoinEffect* effect, platform::Vec3 posStart, platform::Vec3 target, Callback onComplete);

    /// Stops every icon still out where it is and returns it to the pool; their spawns never call back.
    void DesSpawnEffect();

    /// Icons spawned and not yet returned.
    size_t activeCount() const;

private:
    /// What the icons of one spawn share.
    struct Burst {
        platform::Ref<platform::Transform> endTransform;
        platform::Vec3 endPosition;
        bool followEnd = false;
        Callback onComplete;
        bool arrived = false;

        /// The end now: the end object's position while it is there, else the last one read.
        platform::Vec3 End();
    };
    enum class Setup { Sprite, TwoSprites, Icon };

    static int CountFor(int64_t number, MinMaxInt range);
    void Spawn(Setup setup, std::shared_ptr<platform::Sprite> bg, std::shared_ptr<platform::Sprite> sprite,
               platform::Vec3 start, std::shared_ptr<Burst> burst, int64_t number);
    /// An icon out and the spawn it belongs to.
    struct Flight {
        platform::Ref<CoinEffect> icon;
        std::shared_ptr<Burst> burst;
    };

    /// The icon's last movement ended: tell the caller if it is the first of its spawn, then put the
    /// icon away.
    void Land(const platform::Ref<CoinEffect>& icon);
    /// A burst flying to an object that may move; null (with an error) without both ends.
    static std::shared_ptr<Burst> BurstTo(platform::Transform* posStart, platform::Transform* posEnd,
                                          Callback onComplete);
    void Return(CoinEffect* icon);

    std::vector<Flight> _coinEffects;
};

}  // namespace Varno::CoinFX::Scripts
