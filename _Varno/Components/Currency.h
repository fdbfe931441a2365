#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextBase.h"

namespace Varno::Components {

/// Coin and gold labels: they show the shown balances and count up to them over 0.5 s whenever the
/// record changes. Either label may be absent.
class Currency : public platform::Component {
public:
    platform::Ref<platform::TextBase> txtCoin;
    platform::Ref<platform::TextBase> txtGold;
    /// No behaviour is attached to it.
    platform::Ref<platform::Button> btnOpenShop;

    static constexpr float kCountDuration = 0.5f;

    /// AnimateMoney, then AnimateGold; bound to the record's change notice while enabled.
    void Init();
    void AnimateMoney();
    void AnimateGold();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    int64_t shownCoin() const { return _coin; }
    int64_t shownGold() const { return _gold; }

private:
    void Animate(bool coin);

    int64_t _coin = 0;
    int64_t _gold = 0;
    platform::TweenHandle _tweenCoin;
    platform::TweenHandle _tweenGold;
    platform::Signal<>::ListenerId _listener = 0;
};

}  // namespace Varno::Components
