/*
 * Keeps a real and a shown balance of coins and gold in the user record. The AddCoin and AddGold
 * overloads all go through Credit, which raises the real balance and returns a callback for the
 * shown one; NoEffect then settles the matter itself or leaves the callback to the coin effect.
 * Start evens the balances and subscribes to the record, whose change event refreshes the public
 * copies.
 */
#include "_Varno/Controller/CurrencyController.h"

#include <utility>

#include "_Varno/CoinFX/Scripts/CoinEffectController.h"
#include "_Varno/Data/DataManager.h"
#include "platform/core/Ref.h"

namespace Varno::Controller {
namespace {

using CoinFX::Scripts::CoinEffectController;

Data::UserData& User() { return Data::DataManager::Instance().UserData(); }

}  // namespace

void CurrencyController::Start() {
    Data::UserData& user = User();
    Data::DataManager::Instance().ChangeUserData([&user] {
        user.SetCoinFake(user.Coin());
        user.SetGoldFake(user.Gold());
    });
    // Held by reference: the record outlives every scene, this controller may not.
    user.OnValueChanged.AddListener([self = platform::Ref<CurrencyController>(this)] {
        if (CurrencyController* c = self.get()) c->UpdateCurrency();
    });
    // The listener was added after the balances were evened, so the copies need this first refresh
    // by hand.
    UpdateCurrency();
}

void CurrencyController::UpdateCurrency() {
    const Data::UserData& user = User();
    currentCoin = user.Coin();
    currentGold = user.Gold();
    fakeCoin = user.CoinFake();
    fakeGold = user.GoldFake();
}

CurrencyController::Callback CurrencyController::Credit(Kind kind, int64_t money, Callback onComplete) {
    Data::UserData& user = User();
    if (kind == Kind::Coin)
        user.SetCoin(user.Coin() + money);
    else
        user.SetGold(user.Gold() + money);
    // The record lives as long as the data manager: the whole run.
    return [&user, kind, money, done = std::move(onComplete)] {
        // Adds the amount to the shown balance of that moment instead of copying the real one, so
        // overlapping flights each add their own share: from 100 shown, landings of 10 and then 5
        // give 110 and 115.
        if (kind == Kind::Coin)
            user.SetCoinFake(user.CoinFake() + money);
        else
            user.SetGoldFake(user.GoldFake() + money);
        // Runs after the shown balance is raised, so the caller's callback can already read the
        // new value.
        if (done) done();
    };
}

bool CurrencyController::NoEffect(int64_t money, const Callback& landed) {
    if (CoinEffectController::Instance()) return false;
    // For 0 or less the callback is skipped, but the result is still true, so the caller stops
    // either way.
    if (money >= 1) landed();
    return true;
}

void CurrencyController::AddCoin(int64_t money, platform::Transform* posStart, platform::Transform* posEnd,
                                 Callback onComplete) {
    Callback landed = Credit(Kind::Coin, money, std::move(onComplete));
    if (NoEffect(money, landed)) return;
    // NoEffect returned false, so landed has not run yet and can be handed over to the effect.
    CoinEffectController::Instance()->SpawnEffect(TypeEffect::Coin, posStart, posEnd, money, std::move(landed));
}

void CurrencyController::AddCoin(int64_t money, platform::Vec3 posStart, platform::Vec3 posEnd,
                                 Callback onComplete) {
    Callback landed = Credit(Kind::Coin, money, std::move(onComplete));
    if (NoEffect(money, landed)) return;
    CoinEffectController::Instance()->SpawnEffect(TypeEffect::Coin, posStart, posEnd, money, std::move(landed));
}

void CurrencyController::AddGold(int64_t money, platform::Transform* posStart, platform::Transform* posEnd) {
    // Gold has no completion callback; the null one fails the test on done inside the returned
    // step.
    Callback landed = Credit(Kind::Gold, money, nullptr);
    if (NoEffect(money, landed)) return;
    CoinEffectController::Instance()->SpawnEffect(TypeEffect::Gold, posStart, posEnd, money, std::move(landed));
}

void CurrencyController::AddGold(int64_t money, platform::Vec3 posStart, platform::Vec3 posEnd) {
    Callback landed = Credit(Kind::Gold, money, nullptr);
    if (NoEffect(money, landed)) return;
    CoinEffectController::Instance()->SpawnEffect(TypeEffect::Gold, posStart, posEnd, money, std::move(landed));
}

}  // namespace Varno::Controller
