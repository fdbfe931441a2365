#pragma once
#include <cstdint>
#include <functional>

#include "_Varno/Utilities/Singleton.h"
#include "platform/core/Transform.h"
#include "platform/math/Vec3.h"

namespace Varno::Controller {

/// Credits coins and gold: the real balance at once (and saved), the shown balance when the first
/// icon of the fly effect reaches the counter. At every start the shown balances catch up.
class CurrencyController : public Utilities::Singleton<CurrencyController> {
public:
    // Copies of the four balances, refreshed on every change of the record (for inspection only).
    int64_t currentCoin = 0;
    int64_t currentGold = 0;
    int64_t fakeCoin = 0;
    int64_t fakeGold = 0;

    using Callback = std::function<void()>;

    /// onComplete runs once the first coin lands; an amount below 1 flies nothing and never calls back.
    void AddCoin(int64_t money, platform::Transform* posStart, platform::Transform* posEnd,
                 Callback onComplete = nullptr);
    void AddCoin(int64_t money, platform::Vec3 posStart, platform::Vec3 posEnd, Callback onComplete = nullptr);
    void AddGold(int64_t money, platform::Transform* posStart, platform::Transform* posEnd);
    void AddGold(int64_t money, platform::Vec3 posStart, platform::Vec3 posEnd);

    void UpdateCurrency();

    void Start() override;

private:
    enum class Kind { Coin, Gold };
    /// Raises the real balance and returns the step that raises the shown one when the first icon lands.
    static Callback Credit(Kind kind, int64_t money, Callback onComplete);
    /// Without a coin effect controller nothing can fly: the shown balance follows at once.
    static bool NoEffect(int64_t money, const Callback& landed);
};

}  // namespace Varno::Controller
