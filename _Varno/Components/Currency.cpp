#include "_Varno/Components/Currency.h"

#include <functional>

#include "_Varno/Data/DataManager.h"
#include "_Varno/Utilities/VHelper.h"
#include "platform/tween/Tweens.h"

namespace Varno::Components {
namespace {

Data::UserData& User() { return Data::DataManager::Instance().UserData(); }

}  // namespace

void Currency::OnEnable() {
    _listener = User().OnValueChanged.AddListener([this] { Init(); });
    Init();
    // The tweens just made read their start after this, so a label shows the shown balance at once.
    _coin = User().CoinFake();
    _gold = User().GoldFake();
    if (platform::TextBase* t = txtCoin.get()) t->setText(Utilities::VHelper::FormatNumber(_coin, ""));
    if (platform::TextBase* t = txtGold.get()) t->setText(Utilities::VHelper::FormatNumber(_gold, ""));
}

void Currency::Start() { Init(); }

void Currency::OnDisable() {
    User().OnValueChanged.RemoveListener(_listener);
    _listener = 0;
}

void Currency::Init() {
    AnimateMoney();
    AnimateGold();
}

void Currency::AnimateMoney() { Animate(true); }

void Currency::AnimateGold() { Animate(false); }

void Currency::Animate(bool coin) {
    platform::TextBase* label = coin ? txtCoin.get() : txtGold.get();
    if (!label) return;
    int64_t& shown = coin ? _coin : _gold;
    const int64_t target = coin ? User().CoinFake() : User().GoldFake();
    // Compared with the shown value only: a running count towards another value is left alone.
    if (shown == target) return;
    platform::TweenHandle& tween = coin ? _tweenCoin : _tweenGold;
    tween.Kill();
    // The label may lose this component or its text while the count runs.
    platform::Ref<Currency> self(this);
    platform::Ref<platform::TextBase> text(label);
    auto show = [text](int64_t v) {
        if (platform::TextBase* t = text.get()) t->setText(Utilities::VHelper::FormatNumber(v, ""));
    };
    // One setter per balance: two handles fit in the callback without allocating, a flag on top does not.
    std::function<void(int64_t)> setter;
    if (coin)
        setter = [self, show](int64_t v) {
            if (Currency* c = self.get()) c->_coin = v;
            show(v);
        };
    else
        setter = [self, show](int64_t v) {
            if (Currency* c = self.get()) c->_gold = v;
            show(v);
        };
    tween = platform::Tweens::To<int64_t>(
                [self, coin] { return self ? (coin ? self->_coin : self->_gold) : int64_t{0}; }, std::move(setter),
                target, kCountDuration)
                .SetTarget(this);
}

}  // namespace Varno::Components
